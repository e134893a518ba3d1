// Marks a friendly card that acts last in the action phase, after the
// ordinary friendly cards. The phase finds it by class name.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_SlowAttack : public CardSkillBase {};

}  // namespace Game::Cards::Skill
