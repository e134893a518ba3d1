// Which card pool a card is drawn from during a run; one pool asset per value.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Cards {

enum class CardAccess : int {
  Store = 0,
  Creature = 1,
  BossFight = 2,
  Skill = 3
};

}  // namespace Game::Cards

template <>
struct Quillmoor::EnumNames<Game::Cards::CardAccess> {
  static const EnumNameTable<Game::Cards::CardAccess>& Table() {
    static const EnumNameTable<Game::Cards::CardAccess> table{
        {Game::Cards::CardAccess::Store, "Store"},
        {Game::Cards::CardAccess::Creature, "Creature"},
        {Game::Cards::CardAccess::BossFight, "BossFight"},
        {Game::Cards::CardAccess::Skill, "Skill"}};
    return table;
  }
};
