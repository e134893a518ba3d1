// Frozen melons: every strike that lands hurts each opposing card around its
// target by "Damage" and chills the whole block, target included, with one
// layer of "Ice".
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_WinterMelon : public AttackVariant {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
