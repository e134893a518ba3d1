/*
 * Turns an item's JSON asset into an ItemSO and gives the configuration loader a callback that
 * does so. The callback passes on the ItemSO together with its record's type, which is left empty
 * when there is no usable record.
 */
#include "items/ItemSO.h"

#include "cards/config/ConfigLoader.h"

namespace Game::ITEM {

std::shared_ptr<ItemSO> ItemSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("ItemSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto so = std::make_shared<ItemSO>();
  so->name = asset.name;
  // A missing or null record is allowed: item stays empty, while the store flag and script name
  // are still read.
  if (const auto* record = reader.Take("item"); record && !record->is_null()) {
    Quillmoor::AssetReader child = reader.Child("item", *record);
    if (child.IsObject()) {
      PassiveItem item;
      // Without a readable type the whole record is dropped, so a stored item has a type that was
      // really read.
      if (child.Require("type") && child.ReadEnum("type", item.type)) {
        child.ReadEnum("rarity", item.rarity);
        child.Read("Name", item.Name);
        child.Read("Description", item.Description);
        child.Read("Icon", item.Icon);
        child.Read("IsShowCounter", item.IsShowCounter);
        int counter = 0;
        // The event of this new record has no listeners yet, so setting the counter notifies
        // nobody.
        if (child.Read("counter", counter)) item.SetCounter(counter);
        so->item = std::move(item);
      }
      child.ReportUnknownKeys();
    }
  }
  reader.Read("ShowInStore", so->ShowInStore);
  reader.Read("LogicScript", so->LogicScript);
  reader.ReportUnknownKeys();
  return so;
}

void ItemSO::RegisterLoader() {
  Game::Cards::ConfigLoader::SetItemConfigReader(
      [](const Quillmoor::AssetFile& asset) -> std::optional<Game::Cards::ConfigLoader::ItemAsset> {
        auto so = Read(asset);
        if (!so) return std::nullopt;
        Game::Cards::ConfigLoader::ItemAsset filed{so, std::nullopt};
        if (so->item) filed.type = so->item->type;
        return filed;
      });
}

}  // namespace Game::ITEM
