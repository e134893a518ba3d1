// Every enemy's death pays 2 money.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Cola : public ItemLogic {
 public:
  // Paid per death: three enemies killed bring 6.
  static constexpr int Money = 2;

  void OnAdd() override;
  // Must undo OnAdd, since the listener is bound to this object.
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardKilled(Msg::OnCardKilled* message);
};

}  // namespace Game::ITEM::Logic
