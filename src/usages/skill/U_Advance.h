// A friendly card gains armour and steps one row forward when that cell is
// free and not an enemy entry.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_Advance : public UBase_HandleOneCard {
 public:
  static constexpr const char* ValueKey = "value";
  int value() const { return GetVal<int>(ValueKey); }
  void set_value(int amount) { SetVal(ValueKey, amount); }

  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
