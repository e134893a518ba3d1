// An electric hit on a living enemy with ice or frozen is doubled before
// armour, so the armour takes from the doubled value.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Impurity : public ItemLogic {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnIncoming(Msg::OnCardIncomingDamageModify* message);
};

}  // namespace Game::ITEM::Logic
