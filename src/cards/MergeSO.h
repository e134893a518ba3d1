// A merge recipe: two card types that merge into a third, with a rarity and
// whether the run must unlock it first. How the inputs are matched is the
// formula registry's business; the registry keeps recipes in load order.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "cards/CardRarity.h"
#include "cards/CardType.h"
#include "framework/config/AssetReader.h"

namespace Game::Cards {

class MergeSO {
 public:
  std::string name = "New MergeData";  // the asset name
  CardRarity rarity = CardRarity::Normal;
  bool IsLocked = false;
  CardType cardA = CardType::Sunflower;
  CardType cardB = CardType::Sunflower;
  CardType cardOutput = CardType::Sunflower;

  // `hasCard` tells whether a type has a definition; a recipe naming a type
  // without one is reported and dropped. None also when the asset is not an object.
  static std::shared_ptr<MergeSO> Read(const Quillmoor::AssetFile& asset,
                                       const std::function<bool(CardType)>& hasCard);
};

}  // namespace Game::Cards
