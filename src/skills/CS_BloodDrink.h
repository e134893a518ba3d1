// Blood drinking: every strike of the card's basic attack that lands raises the
// card's maximum health by "value2" and heals it by "value". It needs the card's
// driver to heal through, so a card not yet in play gains nothing.
#pragma once
#include "engine/Object.h"
#include "skills/AttackVariant.h"

namespace Game::Cards::Skill {

class CS_BloodDrink : public AttackVariant {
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
