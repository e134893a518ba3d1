// A sun source that grows: nothing in its first action after placement, 1 in the
// second, 2 from then on. The yield is written back to "value" so the
// description shows what the next action pays.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_SunShroom : public CardSkillBase {
 public:
  int roundCounter = 0;
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
