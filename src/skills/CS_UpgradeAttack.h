// Raises the card's damage by "value" for as long as it carries the skill; the
// bonus lives in a damage pass read anew at every attack, so it leaves no trace.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeAttack : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::Cards::Skill
