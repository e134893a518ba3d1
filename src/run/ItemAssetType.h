// The item type an item asset is filed under. Item assets belong to the items
// subsystem, above the run, so the run asks the registry's table (type → asset)
// instead of reading the asset itself.
#pragma once
#include <optional>

#include "cards/ItemType.h"

namespace Game::ITEM {
class ItemSO;
}

namespace Game::Rogue {

// None when the registry has not filed that asset.
std::optional<Game::ITEM::ItemType> ItemAssetType(const Game::ITEM::ItemSO* asset);

}  // namespace Game::Rogue
