// Tag of the cards that may be placed on unplantable cells; the describer
// lists it for them.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_NoLawnPlanting : public CardSkillBase {};

}  // namespace Game::Cards::Skill
