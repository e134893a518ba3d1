// A friendly plant's death heals another living friendly plant, chosen at
// random, by 2.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Candy : public ItemLogic {
 public:
  static constexpr int Heal = 2;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardKilled(Msg::OnCardKilled* message);
};

}  // namespace Game::ITEM::Logic
