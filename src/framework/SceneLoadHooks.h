// The static state of higher subsystems that the framework resets at fixed
// points (every scene load, a run's start, a battle's exit). The framework may
// not reach up into those subsystems, so each registers its reset here at
// start-up; an unregistered slot is skipped.
#pragma once
#include <functional>

namespace Quillmoor {

struct SceneLoadHooks {
  static inline std::function<void()> clearBattleCounters;     // the battle's static counters
  static inline std::function<void()> clearItemFlags;          // the run-wide item flags
  static inline std::function<void()> dropDialogueMap;         // the parsed dialogue map
  static inline std::function<void()> clearRunManager;         // the run manager's registration
  static inline std::function<void()> resetGrayscaleOverlay;   // the grey screen overlay off
};

}  // namespace Quillmoor
