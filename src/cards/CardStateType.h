// Where a card's object is: just made, in the hand, on the battle grid, dead.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Cards {

enum class CardStateType : int {
  Default = 0,
  InHand = 1,
  Battle = 2,
  Dead = 3
};

}  // namespace Game::Cards

template <>
struct Quillmoor::EnumNames<Game::Cards::CardStateType> {
  static const EnumNameTable<Game::Cards::CardStateType>& Table() {
    static const EnumNameTable<Game::Cards::CardStateType> table{
        {Game::Cards::CardStateType::Default, "Default"},
        {Game::Cards::CardStateType::InHand, "InHand"},
        {Game::Cards::CardStateType::Battle, "Battle"},
        {Game::Cards::CardStateType::Dead, "Dead"}};
    return table;
  }
};
