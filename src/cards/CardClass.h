// Which rules a card follows: a creature stands on a cell and acts through its
// skills, a skill card acts once through its usage; grid covers and status cards
// are told apart only by being neither.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Cards {

enum class CardClass : int {
  Creature = 0,
  Skill = 1,
  Grid = 2,
  Status = 3
};

}  // namespace Game::Cards

template <>
struct Quillmoor::EnumNames<Game::Cards::CardClass> {
  static const EnumNameTable<Game::Cards::CardClass>& Table() {
    static const EnumNameTable<Game::Cards::CardClass> table{
        {Game::Cards::CardClass::Creature, "Creature"},
        {Game::Cards::CardClass::Skill, "Skill"},
        {Game::Cards::CardClass::Grid, "Grid"},
        {Game::Cards::CardClass::Status, "Status"}};
    return table;
  }
};
