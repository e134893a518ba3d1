// Dirty shots: every strike that lands weakens its target by "value" layers of
// "Power" (at least 1; a value below 2 counts as 1). The card strikes even with
// 0 damage, so the weakening still lands.
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_Dirty : public AttackVariant {
 public:
  void OnAdd() override;
  // The record always attacks, even for 0, while it lists the skill.
  void OnRecordHolds(CardData& record) const override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
