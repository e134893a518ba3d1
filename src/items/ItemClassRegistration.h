// Registers the item logic classes under "Game.ITEM.Logic.", the names item
// assets give as their logic script. Called once at start-up.
#pragma once

namespace Game::ITEM {

void RegisterItemClasses();

}  // namespace Game::ITEM
