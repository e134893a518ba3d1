// Builds the ground and the grid of a battle from its environment: the ground
// template under this object, its grid corner handed to the grid manager, then
// the cells.
#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Game::Scene::Battle {

class BattleEnvironmentSO;
class GridManager;

class EnvironmentMgr : public engine::Behaviour {
 public:
  GridManager* gridManager = nullptr;
  // The ground made from the environment's template; none before or without one.
  engine::Ref<engine::GameObject> ground;

  void InitEnvironment(const BattleEnvironmentSO& so);
};

}  // namespace Game::Scene::Battle
