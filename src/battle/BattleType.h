// The kind of a battle: decides its rewards and what follows a win.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Scene::Battle {

enum class BattleType : int { Normal = 0, Elite = 1, Boss = 2 };

}  // namespace Game::Scene::Battle

template <>
struct Quillmoor::EnumNames<Game::Scene::Battle::BattleType> {
  static const EnumNameTable<Game::Scene::Battle::BattleType>& Table() {
    using Game::Scene::Battle::BattleType;
    static const EnumNameTable<BattleType> table{
        {BattleType::Normal, "Normal"}, {BattleType::Elite, "Elite"}, {BattleType::Boss, "Boss"}};
    return table;
  }
};
