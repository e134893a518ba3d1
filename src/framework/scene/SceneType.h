// The in-game scenes of the game scene "Main", the key of every scene template.
// Saves keep the number, logs print the name.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Scene {

enum class SceneType : int {
  Battle = 0,
  OverWorld = 1,
  CardOption = 2,
  Store = 3,
  Fire = 4,
  CardCopy = 5,
  Chest = 6,
  Merge = 7,
  Lake = 8,
  Start = 9,
};

}  // namespace Game::Scene

template <>
struct Quillmoor::EnumNames<Game::Scene::SceneType> {
  static const EnumNameTable<Game::Scene::SceneType>& Table();
};
