// A friendly plant put on the lawn gains a layer of lasting power.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_ToiletPaper : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardDisplay(Msg::OnCardDisplay* message);
};

}  // namespace Game::ITEM::Logic
