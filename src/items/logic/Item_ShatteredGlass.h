// A friendly plant that loses health and still stands gains a layer of thorns.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_ShatteredGlass : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHurtResolved(Msg::OnCardHurtResolved* message);
};

}  // namespace Game::ITEM::Logic
