// The static per-battle counters and flags that battle code, skills and buffs
// share. Plain data, so it lives with the lowest of its readers (the buffs).
// Cleared at start-up, when a run starts, at every scene load and when a
// battle scene begins to exit.
#pragma once

namespace Game::Scene::Battle {

class GameBattleState {
 public:
  static bool IsGameEnd;
  static int CurrentBattleTurnCount;
  static int SmallShroomFieldCount;
  static int BankShroomFieldCount;
  static int ElectrostaticInductionCount;

  static void ClearState() {
    IsGameEnd = false;
    CurrentBattleTurnCount = -1;
    SmallShroomFieldCount = 0;
    BankShroomFieldCount = 0;
    ElectrostaticInductionCount = 0;
  }
};

}  // namespace Game::Scene::Battle
