// Blows every enemy one row back when shown (bosses excepted), then dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_XuanFeng : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
