// Rake: an enemy takes "Damage", and this card hits 1 harder each time it is
// played again in the battle.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Rake : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  int Damage() const { return GetVal<int>("Damage"); }
  void SetDamage(int value) { SetVal("Damage", value); }
  // Registered for the start of the next turn at every play; it does nothing.
  static void BackToHand() {}
};

}  // namespace Game::Cards::Usage
