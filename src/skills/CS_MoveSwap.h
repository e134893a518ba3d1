// One swap: a walker blocked by an opposing card trades cells with it once,
// then the skill is spent. Until then the walker steps one cell further.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_Move;

class CS_MoveSwap : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver);

 private:
  std::shared_ptr<CS_Move> move_;
};

}  // namespace Game::Cards::Skill
