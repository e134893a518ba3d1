// A friendly creature dies and returns on top of the draw pile as a copy with more attack.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_LuoyeGuiGen : public UBase_HandleOneCard {
 public:
  int value() const { return GetVal<int>("value"); }
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
