/*
 * Stores the requested frame rate unchanged, after logging an error line for values from 0 to 9.
 */
#include "console/ApplicationSetCmds.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Game::ConsoleCmds {

void ApplicationSetCmds::SetTargetFrame(int frame) {
  if (frame >= 0 && frame <= 9) engine::Log::Error("Interesting try");
  engine::Time::targetFrameRate = frame;
}

}  // namespace Game::ConsoleCmds
