// Marks a card drawn first at the start of a battle; the opening draw grows by
// one for each such card. The deck tests it by class name.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Inherent : public CardSkillBase {};

}  // namespace Game::Cards::Skill
