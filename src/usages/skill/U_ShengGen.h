// Rooting: a friendly creature learns to move on the board ("活动根须"), carried
// into merges.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_ShengGen : public UBase_HandleOneCard {
 public:
  static constexpr const char* MoveableSkillName = "活动根须";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
