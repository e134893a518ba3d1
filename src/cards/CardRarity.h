// Rarity of a card or a merge recipe: the colour of the card's name and the draw
// weights of the card pools.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Cards {

enum class CardRarity : int {
  Normal = 0,
  Rare = 1,
  Epic = 2
};

}  // namespace Game::Cards

template <>
struct Quillmoor::EnumNames<Game::Cards::CardRarity> {
  static const EnumNameTable<Game::Cards::CardRarity>& Table() {
    static const EnumNameTable<Game::Cards::CardRarity> table{
        {Game::Cards::CardRarity::Normal, "Normal"},
        {Game::Cards::CardRarity::Rare, "Rare"},
        {Game::Cards::CardRarity::Epic, "Epic"}};
    return table;
  }
};
