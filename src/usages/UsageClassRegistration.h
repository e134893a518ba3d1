// Registers the usage classes under "Game.Cards.Usage." so the usage assets can
// name them, each with its base chain (a class derived from a targeting base
// registers that base as its parent). Called once at start-up.
#pragma once

namespace Game::Cards::Usage {

void RegisterUsageClasses();

}  // namespace Game::Cards::Usage
