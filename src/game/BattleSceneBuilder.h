// Builds the battle into the "Main" scene: the battle's managers and states,
// their cameras, the hand in front of the player, the heads-up display with the
// sun counter and the end-turn button, and the run's player with the starting
// deck. Until the run exists this plays one chosen battle ("tutorial" unless
// the command line names another), and a won battle leads straight into a new one.
#pragma once
#include <string>

namespace game {

struct BattleSceneBuilder {
  // The battle configuration every build plays, by its asset name; an unknown
  // name is reported when the scene is built and "tutorial" is played instead.
  static void SetBattleName(std::string name);
  static const std::string& BattleName();

  static void Build();
};

}  // namespace game
