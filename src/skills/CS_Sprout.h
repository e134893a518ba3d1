// Turns into a random creature of the creature pool. An empty pool (or one holding
// only sprouts) leaves the card as it is and draws no random number.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Sprout : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
