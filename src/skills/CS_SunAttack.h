// Sun shots: every strike that lands gives the player one sun, flying from the
// target to the counter.
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_SunAttack : public AttackVariant {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
