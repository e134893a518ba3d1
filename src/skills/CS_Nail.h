// Grows "value" layers of thorns at every hit, of any kind and amount; thorns
// added here do not answer the hit that added them.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_Nail : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
