// Counts the cards put on the lawn, merges aside; every fifth pays 1 sun.
// The count is the item's own and carries over from battle to battle.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Scallion : public ItemLogic {
 public:
  static constexpr int Threshold = 5;
  static constexpr int Sun = 1;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardDisplay(Msg::OnCardDisplay* message);
};

}  // namespace Game::ITEM::Logic
