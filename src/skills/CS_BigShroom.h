// Column spores: every strike that lands also hurts each opposing card in the
// target's column, on every other row, by this card's attack damage.
#pragma once
#include <memory>

#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_BigShroom : public AttackVariant {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
