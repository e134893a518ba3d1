// The static per-battle counters and flags that battle code, skills and buffs
// share. Plain data, so it lives with the lowest of its readers (the buffs).
// Cleared at start-up, when a run starts, at every scene load and when a
// battle scene begins to exit.
#pragma once

namespace Game::Scene::Battle {

class GameBattleState {
 public:
  static inline bool IsGameEnd = false;
  static inline int CurrentBattleTurnCount = -1;
  static inline int SmallShroomFieldCount = 0;
  static inline int BankShroomFieldCount = 0;
  static inline int ElectrostaticInductionCount = 0;

  static void ClearState() {
    IsGameEnd = false;
    CurrentBattleTurnCount = -1;
    SmallShroomFieldCount = 0;
    BankShroomFieldCount = 0;
    ElectrostaticInductionCount = 0;
  }
};

}  // namespace Game::Scene::Battle
