// A won battle heals the player by 5, up to the maximum.
#pragma once
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_BurningBlood : public ItemLogic {
 public:
  static constexpr int Heal = 5;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  engine::Routine OnBattleWon(EventDefine_Game::OnGameWinCoroutine* message);
};

}  // namespace Game::ITEM::Logic
