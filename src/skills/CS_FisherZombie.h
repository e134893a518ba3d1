// The fisher: when it acts it pulls the first opposing card of its column one
// cell closer, when that cell is free.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_FisherZombie : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  float GetWaitTime() const override { return 0.25f; }
};

}  // namespace Game::Cards::Skill
