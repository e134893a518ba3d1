// What the run asks of the random events: show one eligible event of a map
// layer. The event manager registers itself while it is enabled.
#pragma once

namespace Game::Rogue {

class IRandomEventDisplay {
 public:
  virtual ~IRandomEventDisplay() = default;
  virtual void DisplayRandomEvent(int layerId) = 0;
};

}  // namespace Game::Rogue
