// The basic attack: every creature carries it, and the attack variants derive
// from it so that other code finds any of them as the card's attack.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack : public CardSkillBase {};

}  // namespace Game::Cards::Skill
