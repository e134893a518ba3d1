// Run-wide flags and counters that items set when acquired and undo when
// removed; cards, battle and the player record read them. Cleared at start-up
// and at every scene load.
#pragma once

namespace Game::ITEM {

class GameGloabalState {
 public:
  static inline int CardRewardOptionBonus = 0;
  static inline bool FriendlyCardFirstTurnExtraActionEnabled = false;
  static inline int FriendlyElectricitySpreadBonus = 0;
  static inline int FriendlyExtraDrawPerTurn = 0;
  static inline int FriendlyMaxHandSizeBonus = 0;
  static inline int FriendlySunPerTurnBonus = 0;
  static inline bool FriendlyVenomLayerPersist = false;
  static inline int GlobalExtraVenomLayerOnGain = 0;
  static inline bool IgnoreFriendlyHealthUpperLimit = false;
  static inline int PlayerMaxHealthMultiplier = 1;
  static inline int PlayerSingleHitDamageCap = 0;

  static void ClearState() {
    CardRewardOptionBonus = 0;
    FriendlyCardFirstTurnExtraActionEnabled = false;
    FriendlyElectricitySpreadBonus = 0;
    FriendlyExtraDrawPerTurn = 0;
    FriendlyMaxHandSizeBonus = 0;
    FriendlySunPerTurnBonus = 0;
    FriendlyVenomLayerPersist = false;
    GlobalExtraVenomLayerOnGain = 0;
    IgnoreFriendlyHealthUpperLimit = false;
    PlayerMaxHealthMultiplier = 1;
    PlayerSingleHitDamageCap = 0;
  }
};

}  // namespace Game::ITEM
