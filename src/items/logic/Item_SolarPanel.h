// Counts the cards drawn into the hand (not those that go to the discard pile
// for a full hand); every fifteenth pays 1 sun. The count carries over.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_SolarPanel : public ItemLogic {
 public:
  static constexpr int Threshold = 15;
  static constexpr int Sun = 1;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnDrawCard(Msg::OnDrawCard* message);
};

}  // namespace Game::ITEM::Logic
