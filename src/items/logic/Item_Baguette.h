// A friendly plant put on the lawn gives a layer of temporary power to one
// friendly card on the lawn, chosen at random (the new one included).
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Baguette : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardDisplay(Msg::OnCardDisplay* message);
};

}  // namespace Game::ITEM::Logic
