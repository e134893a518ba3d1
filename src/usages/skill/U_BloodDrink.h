// Blood drink: a friendly card that does not drink blood yet learns
// "BloodDrink", carried into merges.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_BloodDrink : public UBase_HandleOneCard {
 public:
  static constexpr const char* BloodDrinkSkillName = "BloodDrink";
  static constexpr const char* BloodDrinkClass = "Game.Cards.Skill.CS_BloodDrink";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
