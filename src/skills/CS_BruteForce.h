// Brute force: a walker blocked by any card trades cells with it and walks on
// through next time.
#pragma once
#include "skills/MoveBlockReaction.h"

namespace Game::Cards::Skill {

class CS_BruteForce : public MoveBlockReaction {
 protected:
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
