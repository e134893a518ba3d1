// Every card put on the lawn gains a layer of the temporary shield.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_GhostHand : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardDisplay(Msg::OnCardDisplay* message);
};

}  // namespace Game::ITEM::Logic
