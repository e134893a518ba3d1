// Every battle starts with 2 more sun, before the opening hand is drawn.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_BottledSun : public ItemLogic {
 public:
  static constexpr int Sun = 2;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnInitialTurnStart(Msg::OnInitialTurnStart* message);
};

}  // namespace Game::ITEM::Logic
