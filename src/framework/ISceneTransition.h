// A screen transition that covers the screen, runs an action and uncovers it.
// The transition's panel belongs to the interface, above the framework, and
// registers itself as this service while it is enabled; scene loads that ask
// for a transition use it, or load at once without one.
#pragma once
#include <functional>

namespace Quillmoor {

class ISceneTransition {
 public:
  virtual ~ISceneTransition() = default;
  virtual bool IsTransitioning() const = 0;
  // A request made while a transition runs waits its turn and runs after it.
  virtual void FadeTransition(std::function<void()> todo, float durationMultiplier) = 0;
};

}  // namespace Quillmoor
