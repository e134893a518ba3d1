// Grows after "Delay" actions on the board: the card takes the skill named by
// "NewSkill" and drops this one.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Grow : public CardSkillBase {
 public:
  int delayCounter = 0;
  bool IsGrownUp = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
