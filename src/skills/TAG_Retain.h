// Marks a card that stays in the hand when the hand is discarded at the start
// of the action phase.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Retain : public CardSkillBase {};

}  // namespace Game::Cards::Skill
