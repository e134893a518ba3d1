// A fragile attacker: every strike of the card's basic attack that lands costs
// the card "LoseVal" health, through its own hurt routine and past its armour.
#pragma once
#include "engine/Object.h"
#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_Fragile : public AttackVariant {
 public:
  // Kept once bound; a weak handle, so a driver destroyed since reads as gone.
  engine::Ref<CardDriver> driver;

  void OnAdd() override;
  void OnRemove() override;
  void OnDriverBind(CardDriver* bound) override;

 private:
  void OnHit(CardDriver* target);
};

}  // namespace Game::Cards::Skill
