// Builds the "Main" scene: the desk, the battle's managers and states, the
// heads-up display, and the run manager with the starting player. Until the run
// exists this plays one chosen battle ("tutorial" unless the command line names
// another), and a won battle leads straight into a new one.
#pragma once
#include <string>

namespace game {

struct BattleSceneBuilder {
  static constexpr const char* SceneName = "Main";

  // The battle configuration every build plays, by its asset name; an unknown
  // name is reported when the scene is built and "tutorial" is played instead.
  static void SetBattleName(std::string name);
  static const std::string& BattleName();

  static void Build();
};

}  // namespace game
