// Tag whose description explains merging: mergeable skills point to it.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Inherit : public CardSkillBase {};

}  // namespace Game::Cards::Skill
