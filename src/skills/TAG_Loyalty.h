// Marks a non-creature card that, once played, goes to the discard pile and
// comes back to the hand at the start of the next turn.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Loyalty : public CardSkillBase {};

}  // namespace Game::Cards::Skill
