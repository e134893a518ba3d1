// The opening hand of every battle is 2 cards larger.
#pragma once
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_SnakeRing : public ItemLogic {
 public:
  static constexpr int ExtraDraw = 2;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void BeforeDrawInitialCard(EventDefine_Game::BeforeDrawInitialCard* message);
};

}  // namespace Game::ITEM::Logic
