// The timid shooter: its basic attack, except that it does not attack at all in
// a turn when an opposing card stands right in front of it.
#pragma once
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

class CS_ScaredyShroom : public CS_Attack {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  bool HasEnemyDirectlyInFront(CardDriver* driver) const;
};

}  // namespace Game::Cards::Skill
