// Console commands on the user settings.
#pragma once

namespace Game::ConsoleCmds {

class GameSettingCmd {
 public:
  // "camera fixed": fixes or frees the battle camera; its listeners hear the change.
  static void SetCameraIsFixed(bool isFixed);
};

}  // namespace Game::ConsoleCmds
