// What may lie on a cell beside a card: a lawn patch or a lotus pad, put there by
// the lawn and lotus usages.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Scene::Battle {

enum class GridCoverType : int {
  Lawn = 0,
  Lotus = 1
};

}  // namespace Game::Scene::Battle

template <>
struct Quillmoor::EnumNames<Game::Scene::Battle::GridCoverType> {
  static const EnumNameTable<Game::Scene::Battle::GridCoverType>& Table() {
    static const EnumNameTable<Game::Scene::Battle::GridCoverType> table{
        {Game::Scene::Battle::GridCoverType::Lawn, "Lawn"}, {Game::Scene::Battle::GridCoverType::Lotus, "Lotus"}};
    return table;
  }
};
