// At the end of every action phase one friendly plant on the lawn, chosen at
// random, gains 2 armour.
#pragma once
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_Pill : public ItemLogic {
 public:
  static constexpr int Armour = 2;

  void OnAdd() override;
  void OnRemove() override;

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  engine::Routine OnPhaseEnd(EventDefine_Game::OnBattleEndCoroutine* message);
};

}  // namespace Game::ITEM::Logic
