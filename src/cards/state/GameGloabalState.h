// Run-wide flags and counters that items set when acquired and undo when
// removed; cards, battle and the player record read them. Plain data, so it
// lives with the lowest of its readers and each reads it directly. Cleared at
// start-up, when the run's data is set up and at every scene load.
#pragma once

namespace Game::ITEM {

class GameGloabalState {
 public:
  static inline bool IgnoreFriendlyHealthUpperLimit = false;
  static inline bool FriendlyCardFirstTurnExtraActionEnabled = false;
  static inline bool FriendlyPlantFragilePactActive = false;
  static inline int FriendlyPlantMaxHealthBonus = 0;
  static inline bool FriendlyVenomLayerPersist = false;
  static inline int GlobalExtraVenomLayerOnGain = 0;
  static inline int FriendlyElectricitySpreadBonus = 0;
  static inline int FriendlySunPerTurnBonus = 0;
  static inline int FriendlyExtraDrawPerTurn = 0;
  static inline int FriendlyMaxHandSizeBonus = 0;
  static inline int CardRewardOptionBonus = 0;
  static inline int PlayerSingleHitDamageCap = 0;
  static inline int PlayerMaxHealthMultiplier = 1;
  // Set only while the player's saved items are restored; a clear must not drop it.
  static inline bool IsRestoringItemState = false;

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
