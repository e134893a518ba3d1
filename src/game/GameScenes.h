// The engine scenes of the game: "Menu" (the first one) and "Main".
#pragma once

namespace game {

class GameScenes {
 public:
  static void Register();
};

}  // namespace game
