#include "skills/CS_UpgradeAttackMultiplier.h"

#include "cards/Card.h"

namespace Game::Cards::Skill {

void CS_UpgradeAttackMultiplier::OnAdd() {
  if (!card) return;
  card->cardData->AttackMultiplierCalculator().AddPass("upgrade_multiplier", 1,
                                                       [this](int x) { return x + GetVal<int>("value"); });
}

void CS_UpgradeAttackMultiplier::OnRemove() {
  if (card) card->cardData->AttackMultiplierCalculator().RemovePass("upgrade_multiplier");
}

}  // namespace Game::Cards::Skill
