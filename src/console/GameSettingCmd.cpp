/*
 * Passes the console's camera flag straight on to the user settings.
 */
#include "console/GameSettingCmd.h"

#include "framework/UserSetting.h"

namespace Game::ConsoleCmds {

void GameSettingCmd::SetCameraIsFixed(bool isFixed) { Quillmoor::UserSetting::SetIsCameraFixed(isFixed); }

}  // namespace Game::ConsoleCmds
