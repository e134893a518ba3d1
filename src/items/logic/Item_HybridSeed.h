// A friendly plant merged in battle pays 1 sun.
#pragma once
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_HybridSeed : public ItemLogic {
 public:
  static constexpr int Sun = 1;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  void OnCardMerged(Msg::OnCardMerged* message);
};

}  // namespace Game::ITEM::Logic
