// Marks a creature the player may move on the board by dragging it.
// Other code tests for it by type; its own behaviour comes with the skills.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Moveable : public CardSkillBase {};

}  // namespace Game::Cards::Skill
