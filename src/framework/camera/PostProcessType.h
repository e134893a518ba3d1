// The full-screen effects the main camera's manager can move into place.
#pragma once

namespace Game {

enum class PostProcessType : int { Glitch = 0, WhiteOnly = 1, Lose = 2 };

}  // namespace Game
