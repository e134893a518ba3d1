// Watering: a friendly creature's maximum health rises by "MaxHealth", then it
// heals "Heal", so the heal may fill the new room.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_JiaoShui : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
