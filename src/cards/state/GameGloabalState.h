// Run-wide flags and counters that items set when acquired and undo when
// removed; cards, battle and the player record read them. Plain data, so it
// lives with the lowest of its readers and each reads it directly. Cleared at
// start-up, when the run's data is set up and at every scene load.
#pragma once

namespace Game::ITEM {

class GameGloabalState {
 public:
  static bool IgnoreFriendlyHealthUpperLimit;
  static bool FriendlyCardFirstTurnExtraActionEnabled;
  static bool FriendlyPlantFragilePactActive;
  static int FriendlyPlantMaxHealthBonus;
  static bool FriendlyVenomLayerPersist;
  static int GlobalExtraVenomLayerOnGain;
  static int FriendlyElectricitySpreadBonus;
  static int FriendlySunPerTurnBonus;
  static int FriendlyExtraDrawPerTurn;
  static int FriendlyMaxHandSizeBonus;
  static int CardRewardOptionBonus;
  static int PlayerSingleHitDamageCap;
  static int PlayerMaxHealthMultiplier;
  // Set only while the player's saved items are restored; a clear must not drop it.
  static bool IsRestoringItemState;

  static void ClearState() {
    IgnoreFriendlyHealthUpperLimit = false;
    FriendlyCardFirstTurnExtraActionEnabled = false;
    FriendlyPlantFragilePactActive = false;
    FriendlyPlantMaxHealthBonus = 0;
    FriendlyVenomLayerPersist = false;
    GlobalExtraVenomLayerOnGain = 0;
    FriendlyElectricitySpreadBonus = 0;
    FriendlySunPerTurnBonus = 0;
    FriendlyExtraDrawPerTurn = 0;
    FriendlyMaxHandSizeBonus = 0;
    CardRewardOptionBonus = 0;
    PlayerSingleHitDamageCap = 0;
    PlayerMaxHealthMultiplier = 1;
  }
};

}  // namespace Game::ITEM
