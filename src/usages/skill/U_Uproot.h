// A friendly creature dies and the player draws cards.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Uproot : public UBase_HandleOneCard {
 public:
  int DrawCount() const { return GetVal<int>("draw"); }
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
