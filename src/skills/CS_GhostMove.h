// A ghost that vanishes when it runs into a card of its own side: the blocker
// flashes and the ghost dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_Move;

class CS_GhostMove : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver);

 private:
  std::shared_ptr<CS_Move> move_;
};

}  // namespace Game::Cards::Skill
