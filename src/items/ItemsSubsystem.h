// Everything the items register at start-up: the item configuration loader,
// the logic classes, the item query of the lower layers and the maker of each
// player's item list.
#pragma once

namespace Game::ITEM {

void RegisterSubsystem();

}  // namespace Game::ITEM
