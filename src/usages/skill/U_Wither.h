// Wither: a friendly card takes "value".
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Wither : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  int Value() const { return GetVal<int>("value"); }
};

}  // namespace Game::Cards::Usage
