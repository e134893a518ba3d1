// A one-off sun source: pays "Value" sun shortly after it is placed, then dies
// without an attacker.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_GoldBloom : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
