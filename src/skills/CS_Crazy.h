// The frenzied walker: when in one turn it was blocked by a card and killed with
// its attack, it moves once more. It listens on its own attack's kills and its
// own walk's blocks, and clears both marks each time it acts.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_Attack;
class CS_Move;

class CS_Crazy : public CardSkillBase {
 public:
  bool isKillInThisTurn = false;
  bool isBlockThisTurn = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;

  void OnKill(CardDriver* victim);
  engine::Routine OnBlock(CardGrid* blockgrid, CardDriver* driver);

 private:
  std::shared_ptr<CS_Attack> attack_;
  std::shared_ptr<CS_Move> move_;
  int killHandler_ = 0;
};

}  // namespace Game::Cards::Skill
