// A ghost that vanishes when it runs into a card of its own side: the blocker
// flashes and the ghost dies.
#pragma once
#include "skills/MoveBlockReaction.h"

namespace Game::Cards::Skill {

class CS_GhostMove : public MoveBlockReaction {
 protected:
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
