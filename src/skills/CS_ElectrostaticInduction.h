// While one stands on the field, electricity keeps three quarters of its layers
// after striking. Each card counts once from its placement until it leaves the
// field in whatever way (death, merge, return, removal).
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_ElectrostaticInduction : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  engine::Routine OnCardKilled(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;

 private:
  void Leave();
  bool counted_ = false;
};

}  // namespace Game::Cards::Skill
