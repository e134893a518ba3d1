// While owned, each turn's sun income is 1 lower; the first battle won after
// the gain pays the debt off and the item goes, which gives the sun back.
#pragma once
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_UsurySunDebt : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  engine::Routine OnBattleWon(EventDefine_Game::OnGameWinCoroutine* message);
};

}  // namespace Game::ITEM::Logic
