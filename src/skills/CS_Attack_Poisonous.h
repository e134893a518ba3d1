// Poisoned shots: every strike of the card's basic attack that lands gives its
// target "value" layers of "Venom". The card strikes even with 0 damage, so the
// poison still lands.
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_Attack_Poisonous : public AttackVariant {
 public:
  void OnAdd() override;
  // The record always attacks, even for 0, while it lists the skill.
  void OnRecordHolds(CardData& record) const override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
