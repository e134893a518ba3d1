// Everything the battle registers at start-up: its templates (which wrap the
// card templates, so this comes after the cards), the cell template and the
// battle configuration loader.
#pragma once

namespace Game::Scene::Battle {

void RegisterSubsystem();

}  // namespace Game::Scene::Battle
