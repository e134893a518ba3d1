// Registers the usage classes under "Game.Cards.Usage." so the usage assets can
// name them. Called once at start-up, before the cards' stand-ins are filled in.
#pragma once

namespace Game::Cards::Usage {

void RegisterUsageClasses();

}  // namespace Game::Cards::Usage
