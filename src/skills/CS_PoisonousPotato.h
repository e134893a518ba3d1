// Carries "VenomLayer" layers of poison it is immune to, and hands what it still
// holds to the live card that kills it.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_PoisonousPotato : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  engine::Routine BeforeDead(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
