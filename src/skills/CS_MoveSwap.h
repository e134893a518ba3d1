// One swap: a walker blocked by an opposing card trades cells with it once,
// then the skill is spent. Until then the walker steps one cell further.
#pragma once
#include "skills/MoveBlockReaction.h"

namespace Game::Cards::Skill {

class CS_MoveSwap : public MoveBlockReaction {
 protected:
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver) override;
  void OnAttach(CS_Move& move) override;
  void OnDetach(CS_Move& move) override;
};

}  // namespace Game::Cards::Skill
