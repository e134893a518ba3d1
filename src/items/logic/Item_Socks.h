// A friendly plant healed beyond its maximum gains the extra as armour.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Socks : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHealed(Msg::OnCardHealed* message);
};

}  // namespace Game::ITEM::Logic
