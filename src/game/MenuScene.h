// The "Menu" scene, which the desk's game window leads to: the desk in its lamp light with the
// game's name and three sprite buttons standing before the camera (new game,
// continue, quit), the confirm window, the user tips and the settings window,
// which Escape opens.
#pragma once

namespace game {

struct MenuScene {
  static constexpr const char* Name = "Menu";
  static void Build();
};

}  // namespace game
