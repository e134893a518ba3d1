// Draws a card whenever another creature of its side dies.
#pragma once
#include <memory>

#include "skills/AllyDeathReaction.h"

namespace Game::Cards::Skill {

class CS_UndeadShroom : public AllyDeathReaction {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;

 protected:
  void OnAllyKilled(KilledMessage* message) override;
};

}  // namespace Game::Cards::Skill
