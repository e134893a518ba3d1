// The player a new run starts with: health, maximum health, money, the starting
// deck by card type and the starting items.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "framework/config/AssetReader.h"

namespace Game::ITEM {
class ItemSO;
}

namespace Game::Cards {

class PlayerInitialDataSO {
 public:
  static constexpr const char* LoadPath = "PlayerInitialData";

  std::string name = "PlayerData";
  int health = 5;
  int maxHealth = 10;
  int money = 100;
  std::vector<CardType> initialCardGroups;
  std::vector<std::shared_ptr<const Game::ITEM::ItemSO>> initialItemGroups;

  // Cards must have definitions and items are named by item asset names; both
  // are checked against the loaded registry. None when missing or not an object.
  static std::optional<PlayerInitialDataSO> Load(const std::string& resourcePath = LoadPath);
};

}  // namespace Game::Cards
