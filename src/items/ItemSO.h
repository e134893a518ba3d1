// The authored asset of one item: its template record, whether the store may
// offer it and the name of its logic class. The registry files it by the type of
// its record; an asset without a record is not filed.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/config/AssetReader.h"
#include "items/PassiveItem.h"

namespace Game::ITEM {

class ItemSO {
 public:
  std::string name = "ItemConfig";
  std::optional<PassiveItem> item;
  bool ShowInStore = true;
  std::string LogicScript;  // the logic class name, Item_ plus the type's name

  // None (reported) when the asset is not an object.
  static std::shared_ptr<ItemSO> Read(const Quillmoor::AssetFile& asset);
  // Hands the reader to the configuration registry; called once at start-up.
  static void RegisterLoader();
};

}  // namespace Game::ITEM
