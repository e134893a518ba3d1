// Raises the maximum health of every friendly creature by a fixed bonus, unless
// the pact is in force. A restored save already carries the bonus on its
// records, so a restore only sets the counter. Removing takes back exactly what
// this item gave: nothing when the pact refused it.
#pragma once
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_VerdantBlessing : public ItemLogic {
 public:
  static constexpr int MaxHealthBonus = 5;

  void OnAdd() override;
  void OnRemove() override;

 private:
  bool applied_ = false;
};

}  // namespace Game::ITEM::Logic
