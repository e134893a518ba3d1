// Named in the description of a card that may be planted off the lawn, so the
// player reads why; it does nothing when the card acts.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_NoLawnPlanting : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
