// A tag that nothing in the game refers to; kept so assets may name it.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_OverLap : public CardSkillBase {};

}  // namespace Game::Cards::Skill
