// Mirror: a friendly card's armour becomes its health plus its armour (at most
// 999) until the end of the action phase, when the "Mirror" marker it gains
// takes all its armour back.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Mirror : public UBase_HandleOneCard {
 public:
  static constexpr const char* MarkerBuff = "Mirror";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
