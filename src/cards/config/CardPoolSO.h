// One pool the run draws cards from (the store, creature rewards, boss rewards,
// skill rewards): its cards and a draw weight per rarity, in authored order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cards/CardAccess.h"
#include "cards/CardConfig.h"
#include "cards/CardRarity.h"
#include "framework/config/AssetReader.h"
#include "framework/config/OrderedDictionary.h"

namespace Game::Cards {

class CardPoolSO {
 public:
  std::string name = "new CardPoolSO";
  CardAccess accessType = CardAccess::Store;
  std::vector<std::shared_ptr<const CardConfig>> cards;
  Quillmoor::OrderedDictionary<CardRarity, int> RarityWeight;

  // Cards are named by their CardConfig asset names and resolved through the
  // registry; unknown names are reported and left out. None when not an object.
  static std::shared_ptr<CardPoolSO> Read(const Quillmoor::AssetFile& asset);
};

}  // namespace Game::Cards
