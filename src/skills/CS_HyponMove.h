// The hypnotist: blocked by an opposing card that is not a boss, it turns the
// blocker to its own side, sets it walking, and dies.
#pragma once
#include "skills/MoveBlockReaction.h"

namespace Game::Cards::Skill {

class CS_HyponMove : public MoveBlockReaction {
 protected:
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
