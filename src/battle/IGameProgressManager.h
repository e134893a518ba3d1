// What the battle manager asks of a battle's turn keeper: its turn-start and
// turn-end listeners and the win. The boss variant answers with no effect.
#pragma once
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"

namespace Game::Scene::Battle {

class IGameProgressManager {
 public:
  virtual ~IGameProgressManager() = default;
  virtual engine::Routine OnBattleStart(EventDefine_Game::OnBattleStartCoroutine* message) = 0;
  virtual engine::Routine OnBattleEnd(EventDefine_Game::OnBattleEndCoroutine* message) = 0;
  virtual void WinCurrentGame() = 0;
};

}  // namespace Game::Scene::Battle
