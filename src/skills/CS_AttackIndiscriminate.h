// The attack that strikes whatever creature stands first in its lane, friend or
// foe. It derives from the basic attack, so a card holding it needs no extra
// "Attack" and the range display and variants find it as the card's attack.
#pragma once
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

class CS_AttackIndiscriminate : public CS_Attack {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
