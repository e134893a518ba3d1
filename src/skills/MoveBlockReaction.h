// Base of the skills that change what a walker does when a card blocks its
// way: while on a card with a walk (CS_Move) it listens to the walk's block
// event and hands each block to OnBlock. Not created by name itself; each
// reaction is.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_Move;

class MoveBlockReaction : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;
  // What the walk's block event calls.
  engine::Routine HandleBlock(CardGrid* blockgrid, CardDriver* driver) { return OnBlock(blockgrid, driver); }

 protected:
  virtual engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver) = 0;
  // Right after the walk is found, and right before it is let go.
  virtual void OnAttach(CS_Move& move) {}
  virtual void OnDetach(CS_Move& move) {}

 private:
  std::shared_ptr<CS_Move> move_;
};

}  // namespace Game::Cards::Skill
