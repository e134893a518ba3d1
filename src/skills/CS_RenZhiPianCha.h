// Starts strong and fades: "Init" layers of Power when shown on the board, then
// "degrade" layers fewer every action.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_RenZhiPianCha : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
