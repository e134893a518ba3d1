// The groups of static state a scene load clears through the reset list, in the
// order PrepareForSceneLoad clears them (after the time scale is set back to 1).
// Each holder lists its own clear under its group; run start and battle exit
// clear the battle counters and input handles group alone.
#pragma once

namespace Quillmoor::SceneResetOrder {

enum : int {
  CommandSequences = 10,
  BattleCountersAndInputHandles = 20,
  ItemFlags = 30,
  DialogueMap = 40,
  RunManager = 50,
  Music = 60,
  GreyOverlay = 70,
};

}  // namespace Quillmoor::SceneResetOrder
