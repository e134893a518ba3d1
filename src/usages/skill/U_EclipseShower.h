// Eclipse: a friendly card's attack and health change places; the maximum and
// the health become the old attack (at least 1), and "Power" layers make up the
// difference in attack.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_EclipseShower : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
