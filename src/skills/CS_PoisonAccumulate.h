// Poisons its own card by "value" layers every action; the new buff first ticks in
// the next action, since the action's skill list is taken when it begins.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_PoisonAccumulate : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
