// Everything the usages register at start-up: the usage classes, before the
// cards register their stand-in under the names no usage has claimed.
#pragma once

namespace Game::Cards::Usage {

void RegisterSubsystem();

}  // namespace Game::Cards::Usage
