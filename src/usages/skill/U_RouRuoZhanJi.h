// Weakening: an enemy loses "PowerReduce" attack (negative "Power" layers), then
// the player picks a skill card in the hand to gain the exhaust tag.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_RouRuoZhanJi : public UBase_HandleOneCard {
 public:
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
