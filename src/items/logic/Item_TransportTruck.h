// A friendly plant without attack put on the lawn draws a card.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_TransportTruck : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardDisplay(Msg::OnCardDisplay* message);
};

}  // namespace Game::ITEM::Logic
