// Raises the card's range by "range" and its damage by "attack" (which may be
// negative) while it carries the skill.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeRange : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::Cards::Skill
