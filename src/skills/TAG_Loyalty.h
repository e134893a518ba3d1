// Tag of a skill card that comes back to the hand the turn after it is used.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Loyalty : public CardSkillBase {};

}  // namespace Game::Cards::Skill
