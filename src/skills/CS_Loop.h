// Marks a looping creature: when it leaves the grid it returns to the discard
// pile, stripped of its buffs, instead of dying, so it can be played again.
// Its turn only spends a frame.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Loop : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
