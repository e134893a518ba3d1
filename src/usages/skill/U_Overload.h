// Overload: a friendly card's armour doubles (at most 999) until the end of the
// action phase, when the "Overload" marker it gains takes all its armour back.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Overload : public UBase_HandleOneCard {
 public:
  static constexpr const char* MarkerBuff = "Overload";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
