// Lobbed melons: every strike that lands also hurts each opposing card in the
// eight cells around its target by "Damage".
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_WaterMelon : public AttackVariant {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
