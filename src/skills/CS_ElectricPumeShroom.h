// Electric column spores: every strike that lands hurts each opposing card in
// the target's column on the other rows by this card's attack damage, then
// charges them and the target with "value" layers of "Electricity".
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_ElectricPumeShroom : public AttackVariant {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
