// Draws an item the player does not own yet, uniformly, from the run's item pool
// ("ItemPool/ItemPoolSO"), which is loaded once and kept for the program.
#pragma once
#include <memory>
#include <optional>

#include "cards/config/ItemPoolSO.h"

namespace Game::ITEM {
class ItemSO;
}

namespace Game::Rogue {

class Player;

class RandomItemGetter {
 public:
  static constexpr const char* loadPath = Game::Cards::ItemPoolSO::LoadPath;

  // The cached pool; none when it cannot be loaded.
  static const Game::Cards::ItemPoolSO* GetItemPool();
  // None, with a warning, when the pool is missing or empty or every item is owned.
  static std::shared_ptr<const Game::ITEM::ItemSO> GetRandomItem(const Player& player);
};

}  // namespace Game::Rogue
