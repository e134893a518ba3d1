// Builds the battle into the "Main" scene: the battle's managers and states,
// their cameras, the hand in front of the player, the heads-up display with the
// sun counter and the end-turn button, and the run's player with the starting
// deck. Until the run exists this plays the battle named "tutorial", and a won
// battle leads straight into a new one.
#pragma once

namespace game {

struct BattleSceneBuilder {
  static void Build();
  // The hooks by which the battle reaches the run; once at start-up.
  static void RegisterRunHooks();
};

}  // namespace game
