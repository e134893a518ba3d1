// Console commands on the application itself.
#pragma once

namespace Game::ConsoleCmds {

class ApplicationSetCmds {
 public:
  // "frame set": the frame rate the window aims for; 0 or less runs without a
  // limit. Rates below 10 are allowed, with a word of warning.
  static void SetTargetFrame(int frame);
};

}  // namespace Game::ConsoleCmds
