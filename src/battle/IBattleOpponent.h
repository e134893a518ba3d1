// The opponent across the table as the battle scene drives it: it comes on
// stage (and greets) when the battle is entered and leaves when it is left. The
// opponent belongs to the dialogue, above the battle, and registers itself as
// this service while it is enabled; a battle without one skips both.
#pragma once
#include "battle/NPCType.h"
#include "engine/Routine.h"

namespace Game::Scene::Battle {

class IBattleOpponent {
 public:
  virtual ~IBattleOpponent() = default;
  // Ends when the opponent has loaded, shown itself and spoken its greeting.
  virtual engine::Routine Appear(Game::Dialog::NPCType type) = 0;
  virtual engine::Routine Hide() = 0;
};

}  // namespace Game::Scene::Battle
