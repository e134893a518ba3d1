// Takes damage only from opposing creatures standing within its own attack's
// reach; any other hit is cancelled and shown as "免疫". The reach is the one
// of its lanes even when its damage has fallen to 0, so it can always be beaten.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardDriver.h"

namespace Game::Cards::Skill {

class CS_SeaweedZombie : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
  bool CanSourceDamageSeaweed(ICardDriver* attacker, CardDriver* defender);
};

}  // namespace Game::Cards::Skill
