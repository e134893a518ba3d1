// The hand-off from the main menu to the game scene: the save to continue (or
// none for a new run) and whether this run is the tutorial. It outlives scene
// loads; the menu fills it and a lost or finished run clears it.
#pragma once
#include <memory>

#include "run/save/SaveData.h"

namespace Game::Rogue {

struct SceneDataBridge {
  // Defined beside their reset entry, so whatever uses the bridge also links
  // the clear that a fresh start runs.
  static bool FirstPlayThisGame;
  static std::shared_ptr<SaveData> saveData;

  static void Reset();
};

}  // namespace Game::Rogue
