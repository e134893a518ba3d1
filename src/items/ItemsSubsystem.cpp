/*
 * Wires the items into the rest of the program.
 */
#include "items/ItemsSubsystem.h"

#include "framework/Service.h"
#include "items/ItemClassRegistration.h"
#include "items/ItemQuery.h"
#include "items/ItemSO.h"

namespace Game::ITEM {

void RegisterSubsystem() {
  ItemSO::RegisterLoader();
  RegisterItemClasses();
  // The services are given plain pointers, so both objects are static and outlive this call.
  static ItemQuery query;
  static ItemManagerMaker maker;
  Quillmoor::Service<IItemQuery>::Register(&query);
  Quillmoor::Service<Game::Rogue::IPlayerItemsMaker>::Register(&maker);
}

}  // namespace Game::ITEM
