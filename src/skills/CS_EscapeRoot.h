// Dying on the board, the card is replaced on its cell by a random ash plant of its
// side; a potato mine chosen so is armed at once.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/CardType.h"


namespace Game::Cards::Skill {

class CS_EscapeRoot : public CardSkillBase {
 public:
  engine::Routine OnCardKilled(CardDriver* driver) override;
  static void TryInstantGrowPotatoMine(CardType chosen, CardDriver* spawnedDriver);
};

}  // namespace Game::Cards::Skill
