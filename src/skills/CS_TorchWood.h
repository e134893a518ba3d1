// Gives the friendly card right behind it (toward the player) temporary Power equal
// to that card's attack for this action phase.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_TorchWood : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  bool IsTargetGrid(CardGrid* grid);
  void AddBuff(CardDriver* target);
};

}  // namespace Game::Cards::Skill
