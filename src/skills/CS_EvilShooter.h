// Gains "value" layers of Power from every hit that reaches its health.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_EvilShooter : public CardSkillBase {
 public:
  engine::Routine OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
