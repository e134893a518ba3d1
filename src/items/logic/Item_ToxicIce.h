// A living enemy that is frozen gains 4 layers of poison.
#pragma once
#include "cards/EventDefine_Dialog.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_ToxicIce : public ItemLogic {
 public:
  static constexpr int VenomLayers = 4;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardFrozen(EventDefine_Dialog::SceneBattle::OnCardFrozen message);
};

}  // namespace Game::ITEM::Logic
