// Marks the ground object of a battle environment and names the corner where
// the grid's cells are laid out, so each ground can place its lawn itself.
#pragma once
#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace Game::Scene::Battle {

class BattleGround : public engine::Behaviour {
 public:
  engine::Transform* GridStartRoot = nullptr;
};

}  // namespace Game::Scene::Battle
