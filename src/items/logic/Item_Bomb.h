// A hit by a friendly ash plant is 5 stronger before armour, whatever its kind.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Bomb : public ItemLogic {
 public:
  static constexpr int Bonus = 5;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnIncoming(Msg::OnCardIncomingDamageModify* message);
};

}  // namespace Game::ITEM::Logic
