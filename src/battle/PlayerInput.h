// The keyboard and mouse words of the battle: end the turn, look forward at the
// hand, look back at the board. Every read goes through the input gate under the
// free handle, so none answers while a panel, dialogue or action holds input.
#pragma once

namespace Game::Scene::Battle {

class PlayerInput {
 public:
  // Space went down this frame.
  static bool EndMyTurn();
  // W or the up arrow went down, or the wheel moves up.
  static bool Forward();
  // S or the down arrow went down, or the wheel moves down.
  static bool BackWard();
  // S or the right mouse button went down.
  static bool ExitDisplay();
};

}  // namespace Game::Scene::Battle
