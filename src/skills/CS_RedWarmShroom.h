// Pays "value" sun (never less than 0) when the card dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_RedWarmShroom : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardKilled(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
