// Dying, explodes: every other card in the 3 x 3 block around it, of either side,
// takes 10 damage with armour applying.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_ClownZombie : public CardSkillBase {
 public:
  static constexpr int ExplosionDamage = 10;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine HandleDeadExplosion(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
