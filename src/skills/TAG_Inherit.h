// Named by the ",{Inherit}" that every mergeable skill's description gets, so
// the description explains what passes on in a merge.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Inherit : public CardSkillBase {};

}  // namespace Game::Cards::Skill
