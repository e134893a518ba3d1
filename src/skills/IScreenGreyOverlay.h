// The interface's grey overlay as the first boss switches it: the overlay is an
// effect of the interface, above the skills, whose subsystem registers this
// service at start-up (the overlay object itself is made on first use).
#pragma once

namespace Game::Cards::Skill {

class IScreenGreyOverlay {
 public:
  virtual ~IScreenGreyOverlay() = default;
  // On only while the player's boss screen effect setting allows it.
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Game::Cards::Skill
