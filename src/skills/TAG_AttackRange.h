// Shows a friendly creature's attack range in its description; every friendly
// creature is given it when its skills are built, without saving it. The line
// is hidden for a card that cannot attack unless its configuration forces it.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_AttackRange : public CardSkillBase {
 public:
  bool ShouldHideInfo() const override;
  std::optional<int> Counter() const override;
};

}  // namespace Game::Cards::Skill
