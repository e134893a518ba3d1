/*
 * Builds a recipe from an asset by checking all three card keys before giving up, so one load can
 * report several bad types.
 */
#include "cards/MergeSO.h"

namespace Game::Cards {

std::shared_ptr<MergeSO> MergeSO::Read(const Quillmoor::AssetFile& asset, const std::function<bool(CardType)>& hasCard) {
  Quillmoor::AssetReader reader("MergeSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto recipe = std::make_shared<MergeSO>();
  recipe->name = asset.name;
  reader.ReadEnum("rarity", recipe->rarity);
  reader.Read("IsLocked", recipe->IsLocked);
  bool complete = true;
  for (auto [key, field] : {std::pair{"cardA", &recipe->cardA}, std::pair{"cardB", &recipe->cardB},
                            std::pair{"cardOutput", &recipe->cardOutput}}) {
    // A key that is missing or does not parse skips the definition check, so hasCard is never
    // asked about a default value. An empty hasCard accepts every parsed type.
    if (!reader.Require(key) || !reader.ReadEnum(key, *field)) {
      complete = false;
    } else if (hasCard && !hasCard(*field)) {
      reader.ReportError(key, "card type " + Quillmoor::EnumToString(*field) + " has no CardConfig");
      complete = false;
    }
  }
  reader.ReportUnknownKeys();
  return complete ? recipe : nullptr;
}

}  // namespace Game::Cards
