// The hand-off from the main menu to the game scene: the save to continue (or
// none for a new run) and whether this run is the tutorial. It outlives scene
// loads; the menu fills it and a lost or finished run clears it.
#pragma once
#include <memory>

#include "run/save/SaveData.h"

namespace Game::Rogue {

struct SceneDataBridge {
  static inline bool FirstPlayThisGame = false;
  static inline std::shared_ptr<SaveData> saveData;

  static void Reset() {
    FirstPlayThisGame = false;
    saveData.reset();
  }
};

}  // namespace Game::Rogue
