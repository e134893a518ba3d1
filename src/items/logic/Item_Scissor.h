// A friendly plant that loses health to a skill and still stands gains a
// layer of lasting power.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Scissor : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHurtResolved(Msg::OnCardHurtResolved* message);
};

}  // namespace Game::ITEM::Logic
