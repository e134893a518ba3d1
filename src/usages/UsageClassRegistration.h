// Registers the usage classes under "Game.Cards.Usage." so the usage assets can
// name them, and answers the board drag's questions about cells and merges.
// Called once at start-up, before the cards' stand-ins are filled in.
#pragma once

namespace Game::Cards::Usage {

void RegisterUsageClasses();

}  // namespace Game::Cards::Usage
