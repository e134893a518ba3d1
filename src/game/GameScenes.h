// The engine scenes of the game: "Desk" (where the program opens), "Menu" and "Main".
#pragma once

namespace game {

class GameScenes {
 public:
  static void Register();
};

}  // namespace game
