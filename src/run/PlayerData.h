// The run's player record as far as the battle reads it: health with its clamp
// and the maximum health it is clamped to. Reaching 0 health ends the run; the
// rest of the record (money, items, the saved deck) comes with the run's save.
#pragma once
#include "framework/Multicast.h"

namespace Game::Rogue {

class PlayerData {
 public:
  int maxHealth = 1;

  int Health() const { return health_; }
  // Clamped to 0 .. the effective maximum; the run is lost when it becomes 0.
  void SetHealth(int value);
  // The stored maximum times the multiplier (below 2 counts as 1), at least 1.
  int EffectiveMaxHealth() const;

  // Called after every write of the health.
  Quillmoor::Multicast OnHealthChange;

 private:
  int health_ = 1;
};

}  // namespace Game::Rogue
