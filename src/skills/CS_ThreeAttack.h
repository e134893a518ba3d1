// Three lanes: the card also strikes the columns on either side of its own.
// It only adds lanes to the card's basic attack, so it must come after it.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_ThreeAttack : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  float GetWaitTime() const override { return 1.5f; }
};

}  // namespace Game::Cards::Skill
