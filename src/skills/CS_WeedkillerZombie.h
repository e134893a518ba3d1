// Stuffs the player's discard pile with "value" useless Wither cards every action
// (never fewer than one).
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_WeedkillerZombie : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  int Value() const;
  engine::Routine PutWitherIntoPlayerDiscard(CardDriver* driver);
};

}  // namespace Game::Cards::Skill
