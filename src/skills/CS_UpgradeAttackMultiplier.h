// Raises the card's attack multiplier by "value" while it carries the skill.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeAttackMultiplier : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::Cards::Skill
