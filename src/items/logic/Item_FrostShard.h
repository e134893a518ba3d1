// An enemy with ice that is about to step stays where it is half of the time.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_FrostShard : public ItemLogic {
 public:
  static constexpr float Chance = 0.5f;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnMoveAttempt(Msg::OnCardMoveAttempt* message);
};

}  // namespace Game::ITEM::Logic
