// The "Desk" scene, where the program opens: the desk with its computer, whose
// screen shows a small desktop drawn into a texture. Clicking the computer moves
// the view onto the screen; double-clicking the game's icon opens its window,
// which leads into the game's "Menu". Escape or the right button looks up again.
#pragma once

namespace game {

struct DeskScene {
  static constexpr const char* Name = "Desk";
  // Pixels of the computer's screen texture.
  static constexpr int ScreenWidth = 1280;
  static constexpr int ScreenHeight = 720;
  static void Build();
};

}  // namespace game
