// Gains "value" armour from every hit that reaches its health.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_DefenseRadish : public CardSkillBase {
 public:
  engine::Routine OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
