// The item record an item asset carries as its template. It grows with the item
// rules; the registry needs only its type, under which the asset is filed.
#pragma once
#include "cards/ItemType.h"

namespace Game::ITEM {

class PassiveItem {
 public:
  ItemType type = ItemType::Scallion;
};

}  // namespace Game::ITEM
