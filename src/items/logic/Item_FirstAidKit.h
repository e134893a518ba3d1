// Once a battle, the first friendly plant left alive below half its health
// gains a layer of shield. A lethal hit does not use it up: the card must
// still stand.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "framework/event/EventDefine_Game.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_FirstAidKit : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHurtResolved(Msg::OnCardHurtResolved* message);
  void OnBattleInit(EventDefine_Game::OnBattleInit* message);
  bool triggeredThisBattle = false;
};

}  // namespace Game::ITEM::Logic
