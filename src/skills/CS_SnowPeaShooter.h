// The snow shooter's chill: every strike of the card's basic attack that lands
// gives its target one layer of "Ice", which freezes it once enough has built up.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack;

class CS_SnowPeaShooter : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
  std::shared_ptr<CS_Attack> attached_;
};

}  // namespace Game::Cards::Skill
