// Start-up of the whole game in its fixed stages: what each subsystem registers,
// what runs before the first scene, the first scene, and what runs after it.
#pragma once
#include <string>

namespace game {

class GameBootstrap {
 public:
  // Registers classes, templates and scenes of every subsystem (once per program),
  // one call per subsystem.
  static void RegisterAll();
  // Runs the start-up stages and loads the first scene; false when start-up
  // cannot go on (a required asset is missing), after logging why.
  static bool Start(const std::string& firstScene = "Menu");
};

}  // namespace game
