// A dead friendly plant returns to the discard pile half of the time; a card
// that loops back by itself is left to do so.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Tombstone : public ItemLogic {
 public:
  static constexpr float Chance = 0.5f;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardKilled(Msg::OnCardKilled* message);
};

}  // namespace Game::ITEM::Logic
