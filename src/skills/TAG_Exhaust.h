// Marks a non-creature card that is gone for the rest of the battle once
// played, instead of going to the discard pile. Tested by class name.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Exhaust : public CardSkillBase {};

}  // namespace Game::Cards::Skill
