// Sniping, as far as a card's description goes: the skill is shown on the
// card, and nothing in the game asks for it.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_JuJi : public CardSkillBase {};

}  // namespace Game::Cards::Skill
