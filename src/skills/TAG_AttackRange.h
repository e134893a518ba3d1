// Tag that shows a friendly creature's attack range; every friendly creature
// is given it when it is built, without saving it.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_AttackRange : public CardSkillBase {};

}  // namespace Game::Cards::Skill
