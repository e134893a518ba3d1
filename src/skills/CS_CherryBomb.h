// Explodes shortly after it is placed, hurting every opposing card in its eight
// neighbours by its attack, then dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_CherryBomb : public CardSkillBase {
 public:
  void OnAdd() override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  void ExplodeEffect(CardDriver* driver);
};

}  // namespace Game::Cards::Skill
