// Tag of a skill card that leaves play for the rest of the battle once used.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Exhaust : public CardSkillBase {};

}  // namespace Game::Cards::Skill
