// Draws "DrawCount" cards when the card dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_DeadDraw : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnDead(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
