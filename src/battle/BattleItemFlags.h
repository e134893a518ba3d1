// Whether the run's player holds an item, as the battle and the merges ask it.
// The player's items are kept above the battle, so the question is a hook
// filled in at start-up; an empty hook reads as "no item".
#pragma once
#include <functional>

#include "cards/ItemType.h"

namespace Game::Scene::Battle {

struct BattleItemFlags {
  static inline std::function<bool(Game::ITEM::ItemType)> IsContainsItem;

  static bool PlayerHasItem(Game::ITEM::ItemType item) { return IsContainsItem && IsContainsItem(item); }
  static void Clear() { IsContainsItem = nullptr; }
};

}  // namespace Game::Scene::Battle
