// Cancels the player's first hurt of each battle, whatever its size; a hurt
// of 0 does not use it up. It hears the hurt before the player's own receiver.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "framework/event/EventDefine_Game.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_BrokenPushcart : public ItemLogic {
 public:
  static constexpr int Priority = 100;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnPlayerHurt(Msg::OnPlayerHurt* message);
  void OnBattleInit(EventDefine_Game::OnBattleInit* message);
  bool blockedThisBattle = false;
};

}  // namespace Game::ITEM::Logic
