// How rare an item is: the colour of its name in tooltips.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::ITEM {

enum class ItemRarity : int { Normal = 0, Rare = 1, Epic = 2 };

}  // namespace Game::ITEM

template <>
struct Quillmoor::EnumNames<Game::ITEM::ItemRarity> {
  static const EnumNameTable<Game::ITEM::ItemRarity>& Table() {
    static const EnumNameTable<Game::ITEM::ItemRarity> table{{Game::ITEM::ItemRarity::Normal, "Normal"},
                                                             {Game::ITEM::ItemRarity::Rare, "Rare"},
                                                             {Game::ITEM::ItemRarity::Epic, "Epic"}};
    return table;
  }
};
