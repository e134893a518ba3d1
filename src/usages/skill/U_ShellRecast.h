// Shell recast: a friendly card's armour becomes maximum health and health;
// without armour nothing happens.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_ShellRecast : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
