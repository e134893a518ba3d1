// Registers the classes the cards subsystem creates by name: every buff under
// "Game.Cards.Buff." and the root usage as the stand-in for usage names that no
// usage class has claimed yet. Called once at start-up, before the registry loads.
#pragma once

namespace Game::Cards {

void RegisterCardClasses();

}  // namespace Game::Cards
