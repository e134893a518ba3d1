// Played on a friendly card; the card is paid for and goes to the discard pile, and nothing else happens.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_DisplayCardFromDiscard : public UBase_HandleOneCard {
 public:
  // A creature card: present, and played by placement.
  static bool IsNeededCard(Card* card);
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
