// The run-wide item modifiers that the battle reads at every use. They are kept
// by the items subsystem, which sits above the battle, so each is a hook filled
// in at start-up; an empty hook reads as the neutral value (no item).
#pragma once
#include <functional>

namespace Game::Scene::Battle {

struct BattleItemFlags {
  static inline std::function<int()> FriendlySunPerTurnBonus;
  static inline std::function<int()> FriendlyExtraDrawPerTurn;
  static inline std::function<int()> FriendlyMaxHandSizeBonus;
  static inline std::function<int()> PlayerSingleHitDamageCap;
  // Whether the run's player holds an item of that ItemType value.
  static inline std::function<bool(int)> IsContainsItem;

  static int Read(const std::function<int()>& flag) { return flag ? flag() : 0; }
  static bool PlayerHasItem(int itemType) { return IsContainsItem && IsContainsItem(itemType); }
  static void Clear() {
    FriendlySunPerTurnBonus = nullptr;
    FriendlyExtraDrawPerTurn = nullptr;
    FriendlyMaxHandSizeBonus = nullptr;
    PlayerSingleHitDamageCap = nullptr;
    IsContainsItem = nullptr;
  }
};

}  // namespace Game::Scene::Battle
