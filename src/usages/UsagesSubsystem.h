// Everything the usages register at start-up: the usage classes that the usage
// assets name.
#pragma once

namespace Game::Cards::Usage {

void RegisterSubsystem();

}  // namespace Game::Cards::Usage
