// Every friendly card put on the lawn gains 3 armour.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_ShatteredCore : public ItemLogic {
 public:
  static constexpr int Armour = 3;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardDisplay(Msg::OnCardDisplay* message);
};

}  // namespace Game::ITEM::Logic
