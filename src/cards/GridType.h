// Kinds of board cell. The card model keeps the kinds a card may be placed on, so
// the enumeration lives with the cards and the battle grid takes it from here.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Cards {

enum class GridType : int {
  lawn = 0,
  water = 1,
  UnPlantable = 2,
  EnemyEntry = 3
};

}  // namespace Game::Cards

template <>
struct Quillmoor::EnumNames<Game::Cards::GridType> {
  static const EnumNameTable<Game::Cards::GridType>& Table() {
    static const EnumNameTable<Game::Cards::GridType> table{
        {Game::Cards::GridType::lawn, "lawn"},
        {Game::Cards::GridType::water, "water"},
        {Game::Cards::GridType::UnPlantable, "UnPlantable"},
        {Game::Cards::GridType::EnemyEntry, "EnemyEntry"}};
    return table;
  }
};
