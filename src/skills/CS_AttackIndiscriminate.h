// The attack that strikes whatever stands in front, friend or foe. Derives from
// the basic attack, so a card holding it needs no extra "Attack".
#pragma once
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

class CS_AttackIndiscriminate : public CS_Attack {};

}  // namespace Game::Cards::Skill
