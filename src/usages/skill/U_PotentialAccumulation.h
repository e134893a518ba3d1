// Every friendly card on the board gets a layer of the stored-strength buff, and the player's turn ends at once.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_PotentialAccumulation : public UBase_HandleOneCard {
 public:
  static constexpr const char* BuffName = "PotentialAccumulationTemp";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  void OnGridEnter(engine::GameObject*) override {}
  void OnGridExit(engine::GameObject*) override {}
  // The layer of the buff and a white flash on every live friendly card.
  void ApplyBuffOnNextBattleStart();
};

}  // namespace Game::Cards::Usage
