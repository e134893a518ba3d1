// Gains "value" layers of Power whenever a creature of its side dies.
#pragma once
#include <memory>

#include "skills/AllyDeathReaction.h"

namespace Game::Cards::Skill {

class CS_Revenage : public AllyDeathReaction {
 public:
 protected:
  void OnAllyKilled(KilledMessage* message) override;
};

}  // namespace Game::Cards::Skill
