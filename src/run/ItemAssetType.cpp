/*
 * Finds an asset's type by walking the registry's table and comparing addresses, so an equal copy
 * of a filed asset is not found.
 */
#include "run/ItemAssetType.h"

#include "cards/config/ConfigLoader.h"

namespace Game::Rogue {

std::optional<Game::ITEM::ItemType> ItemAssetType(const Game::ITEM::ItemSO* asset) {
  if (!asset || !Game::Cards::ConfigLoader::ItemConfigsDic) return std::nullopt;
  for (const auto& [type, filed] : *Game::Cards::ConfigLoader::ItemConfigsDic)
    if (filed.get() == asset) return type;
  return std::nullopt;
}

}  // namespace Game::Rogue
