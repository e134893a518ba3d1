/*
 * Builds an item pool from an asset file and draws from it. Load resolves each name through
 * ConfigLoader::FindItemAsset, so what it keeps depends on which items were registered beforehand.
 */
#include "cards/config/ItemPoolSO.h"

#include "cards/config/ConfigLoader.h"
#include "engine/Random.h"

namespace Game::Cards {

std::shared_ptr<const Game::ITEM::ItemSO> ItemPoolSO::GetRandomItem() const {
  // Keeps an empty pool from reaching the index below. With three items the draw must land on 0, 1
  // or 2.
  if (itemPool.empty()) return nullptr;
  return itemPool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(itemPool.size())))];
}

std::optional<ItemPoolSO> ItemPoolSO::Load(const std::string& resourcePath) {
  auto asset = Quillmoor::LoadAssetFile("ItemPoolSO", resourcePath);
  if (!asset) return std::nullopt;
  Quillmoor::AssetReader reader("ItemPoolSO", asset->path, asset->json);
  if (!reader.IsObject()) return std::nullopt;
  ItemPoolSO pool;
  pool.name = asset->name;
  std::vector<std::string> items;
  reader.Read("itemPool", items);
  // Unknown names are reported and skipped; repeats stay and weigh the draw.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (auto item = ConfigLoader::FindItemAsset(items[i]))
      pool.itemPool.push_back(std::move(item));
    else
      reader.ReportError("itemPool[" + std::to_string(i) + "]", "no item asset \"" + items[i] + "\"");
  }
  reader.ReportUnknownKeys();
  return pool;
}

}  // namespace Game::Cards
