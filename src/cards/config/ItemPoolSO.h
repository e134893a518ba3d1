// The items a run may draw at random ("ItemPool/ItemPoolSO"), named by item
// asset. Items are filed by their own subsystem's reader, so this class only
// holds them.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/AssetReader.h"

namespace Game::ITEM {
class ItemSO;
}

namespace Game::Cards {

class ItemPoolSO {
 public:
  static constexpr const char* LoadPath = "ItemPool/ItemPoolSO";

  std::string name = "ItemPoolSO";
  std::vector<std::shared_ptr<const Game::ITEM::ItemSO>> itemPool;

  // An entry at a uniform random index of the shared generator; none for an
  // empty pool.
  std::shared_ptr<const Game::ITEM::ItemSO> GetRandomItem() const;

  // Items must already be loaded by the registry. None when missing or not an object.
  static std::optional<ItemPoolSO> Load(const std::string& resourcePath = LoadPath);
};

}  // namespace Game::Cards
