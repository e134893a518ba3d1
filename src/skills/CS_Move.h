// Walking: a card steps along its column each action, enemies toward the player
// and friendly walkers toward the enemy side. An enemy that reaches the row
// nearest the player hurts the player by its attack and leaves the board; this
// is the only way the player is hurt in battle. A blocked step raises
// OnCardBlock so other skills can push, swap or vanish instead.
#pragma once
#include "cards/ICardBoard.h"
#include "cards/CardSkillBase.h"
#include "framework/cmd/CoroutineEvent.h"

namespace Game::Cards::Skill {

class CS_Move : public CardSkillBase {
 public:
  bool IsDisable = false;
  // (the occupied cell the mover wanted to enter, the mover)
  Quillmoor::Cmd::CoroutineEvent<CardGrid*, CardDriver*> OnCardBlock;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  // The attack on the player of a card that walked off its side of the board.
  engine::Routine Attack(CardDriver* driver);

  int Step() const { return GetVal<int>("Step"); }
  void SetStep(int value) { SetVal("Step", value); }

 private:
  engine::Routine LeaveBoard(CardDriver* driver);
};

}  // namespace Game::Cards::Skill
