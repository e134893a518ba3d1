// Poison coat: a friendly creature's attacks poison ("VenomAttack", for this
// card only).
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_PoisonCoat : public UBase_HandleOneCard {
 public:
  static constexpr const char* PoisonAttackSkillName = "VenomAttack";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
