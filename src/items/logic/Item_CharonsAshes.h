// A friendly plant's death hurts every enemy on the lawn by 2.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_CharonsAshes : public ItemLogic {
 public:
  static constexpr int Damage = 2;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardKilled(Msg::OnCardKilled* message);
};

}  // namespace Game::ITEM::Logic
