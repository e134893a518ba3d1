// Near-sighted lens: a friendly creature's effective range drops by
// "RangeReduce" (never below 1) and it gains "PowerLayer" layers of "Power". The
// base range moves by the drop, so range bonuses the card holds are not counted
// twice.
#pragma once
#include "cards/CardData.h"
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_JinShiYan : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  // The effective range becomes max(1, range - reduce) by moving the base range.
  static void LowerRange(CardData& data, int reduce);
};

}  // namespace Game::Cards::Usage
