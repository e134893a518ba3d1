// A skill card's hit is 1 stronger before armour.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Mouse : public ItemLogic {
 public:
  static constexpr int Bonus = 1;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnIncoming(Msg::OnCardIncomingDamageModify* message);
};

}  // namespace Game::ITEM::Logic
