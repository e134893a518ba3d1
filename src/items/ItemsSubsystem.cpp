#include "items/ItemsSubsystem.h"

#include "items/ItemSO.h"

namespace Game::ITEM {

void RegisterSubsystem() { ItemSO::RegisterLoader(); }

}  // namespace Game::ITEM
