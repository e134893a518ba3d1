// Everything the items register at start-up: the item configuration loader.
#pragma once

namespace Game::ITEM {

void RegisterSubsystem();

}  // namespace Game::ITEM
