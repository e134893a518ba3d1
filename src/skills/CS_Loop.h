// Marks a looping creature: when it leaves play it returns to the discard
// pile instead of dying.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Loop : public CardSkillBase {};

}  // namespace Game::Cards::Skill
