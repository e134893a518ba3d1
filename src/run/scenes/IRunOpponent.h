// The opponent as the run's own scenes drive it (the start of a run): it comes
// on stage, speaks a key of its dialogue and leaves, each awaited to its end,
// and its close-up camera is set directly. The opponent belongs to the
// dialogue, above the run, and registers itself as this service while it is
// enabled; a scene without one skips those steps.
#pragma once
#include <optional>
#include <string>

#include "battle/NPCType.h"
#include "engine/Routine.h"

namespace Game::Scene {

class IRunOpponent {
 public:
  virtual ~IRunOpponent() = default;
  // Ends when the opponent has loaded, shown itself and spoken its greeting.
  virtual engine::Routine Appear(Game::Dialog::NPCType type) = 0;
  // The throttled speech of a key; ends when the speech has (at once when silent).
  virtual engine::Routine Speak(std::string dialogId, int turnCount, std::optional<bool> shouldFocusCamera) = 0;
  virtual engine::Routine Hide() = 0;
  virtual void SetCameraPriority(int priority) = 0;
};

}  // namespace Game::Scene
