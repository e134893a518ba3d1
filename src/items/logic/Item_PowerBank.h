// An electric hit that takes health from a living enemy charges it with a
// layer of electricity half of the time.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_PowerBank : public ItemLogic {
 public:
  static constexpr float Chance = 0.5f;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHurtResolved(Msg::OnCardHurtResolved* message);
};

}  // namespace Game::ITEM::Logic
