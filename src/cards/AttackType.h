// The kind of a hit in the attack record. Buffs, skills and items test it to
// tell a creature's attack from skill damage, poison ticks, chains and thorns.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Cards {

enum class AttackType : int {
  Normal = 0,
  Skill = 1,
  Electronic = 2,
  Poisonous = 3,
  Nail = 4,
  Buff = 5
};

}  // namespace Game::Cards

template <>
struct Quillmoor::EnumNames<Game::Cards::AttackType> {
  static const EnumNameTable<Game::Cards::AttackType>& Table() {
    static const EnumNameTable<Game::Cards::AttackType> table{
        {Game::Cards::AttackType::Normal, "Normal"},
        {Game::Cards::AttackType::Skill, "Skill"},
        {Game::Cards::AttackType::Electronic, "Electronic"},
        {Game::Cards::AttackType::Poisonous, "Poisonous"},
        {Game::Cards::AttackType::Nail, "Nail"},
        {Game::Cards::AttackType::Buff, "Buff"}};
    return table;
  }
};
