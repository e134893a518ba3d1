// Pays "value" sun for every hit the card takes, whatever its damage, also one a
// shield swallows: it listens before the damage is looked at.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_SunNuts : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
