// Master ball: an enemy creature other than the boss takes 5; when the hit kills
// it, a card of its kind joins the run's deck and flies to the deck pile.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_MasterBall : public UBase_HandleOneCard {
 public:
  static constexpr int Damage = 5;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  static void OnKillTarget(CardDriver* deadDriver);
};

}  // namespace Game::Cards::Usage
