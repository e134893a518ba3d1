#include "skills/CS_UpgradeRange.h"

#include "cards/Card.h"

namespace Game::Cards::Skill {

void CS_UpgradeRange::OnAdd() {
  if (!card) return;
  card->cardData->AttackRangeCalculator().AddPass("upgrade_range", 1, [this](int x) { return x + GetVal<int>("range"); });
  card->cardData->AttackDamageCalculator().AddPass("upgrade_range_damage", 1,
                                                   [this](int x) { return x + GetVal<int>("attack"); });
}

void CS_UpgradeRange::OnRemove() {
  if (!card) return;
  card->cardData->AttackRangeCalculator().RemovePass("upgrade_range");
  card->cardData->AttackDamageCalculator().RemovePass("upgrade_range_damage");
}

}  // namespace Game::Cards::Skill
