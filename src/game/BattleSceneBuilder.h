// Builds the game scene "Main": the desk, the run (map, save writer, random
// events and run manager, new or resumed from the save) and the scene switcher
// with a template for every in-game scene. The "Battle" template builds a whole
// battle (managers, states, hand, deck, board and display) under its scene
// object, so that leaving the battle removes it whole. With a battle named (the
// command line, the tests) the scene plays that battle alone with the starting
// player, as if resuming it.
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct BattleSceneBuilder {
  static constexpr const char* SceneName = "Main";
  static constexpr const char* BattleTemplate = "Scenes/Battle";

  // The battle configuration the game opens on, by its asset name; an unknown
  // name is reported when the scene is built and "tutorial" is played instead.
  static void SetBattleName(std::string name);
  static bool PlaysOneBattle();
  static const std::string& BattleName();

  static void Build();
  // The "Battle" scene template.
  static void BuildBattle(engine::GameObject& root);
};

}  // namespace game
