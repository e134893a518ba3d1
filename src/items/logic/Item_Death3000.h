// A skill card's hit of at least 5 on a living enemy gives it a layer each of
// poison, electricity and ice.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Death3000 : public ItemLogic {
 public:
  static constexpr int MinDamage = 5;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnHurtResolved(Msg::OnCardHurtResolved* message);
};

}  // namespace Game::ITEM::Logic
