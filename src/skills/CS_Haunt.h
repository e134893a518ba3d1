// Dying, raises the attack multiplier of a random attacking ally by 1.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_Haunt : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardKilled(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
