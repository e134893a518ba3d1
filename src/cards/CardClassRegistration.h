// Registers the classes the cards subsystem creates by name: every buff under
// "Game.Cards.Buff.". The usage classes belong to the usages subsystem. Called
// once at start-up, before the registry loads.
#pragma once

namespace Game::Cards {

void RegisterCardClasses();

}  // namespace Game::Cards
