// A friendly plant that is healed gains 2 armour.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Kettle : public ItemLogic {
 public:
  static constexpr int Armour = 2;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHealed(Msg::OnCardHealed* message);
};

}  // namespace Game::ITEM::Logic
