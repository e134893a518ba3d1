// Grows after "Delay" actions on the board: the card takes the skill named by
// "NewSkill" and drops this one.
#pragma once
#include <memory>
#include <string>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Grow : public CardSkillBase {
 public:
  int delayCounter = 0;
  bool IsGrownUp = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  // The card's picture from the sprite path held under `key`.
  void SetArt(CardDriver* driver, const std::string& key) const;
};

}  // namespace Game::Cards::Skill
