// A friendly card that loses health to a normal hit strikes back at its
// attacker with its own attack damage a quarter of the time.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_SmallRoundShield : public ItemLogic {
 public:
  static constexpr float Chance = 0.25f;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHurtResolved(Msg::OnCardHurtResolved* message);
};

}  // namespace Game::ITEM::Logic
