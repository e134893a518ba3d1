// While a bank shroom stands on the field, unspent sun is kept at the start of the
// action phase. Each card counts once from its placement until it leaves the
// field in whatever way (death, merge, return, removal), so a merged-away shroom
// no longer keeps the sun.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_BankShroom : public CardSkillBase {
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
