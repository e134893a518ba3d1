// Marks a friendly card that acts first in the action phase, before the
// enemies; the phase finds it by class name and it does nothing itself.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_QuickAttack : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
