// Dying in battle, the card puts two new copies of its type on the discard pile.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_MiniShroom : public CardSkillBase {
 public:
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  engine::Routine OnDead(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
