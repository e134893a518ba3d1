// Dying, splits into up to two little slimes of its side on random free cells
// next to it.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_Slime : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine DeadGenerate(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
