#include "skills/CS_UpgradeAttack.h"

#include "cards/Card.h"

namespace Game::Cards::Skill {

void CS_UpgradeAttack::OnAdd() {
  if (!card) return;
  card->cardData->AttackDamageCalculator().AddPass("upgrade_attack", 1, [this](int x) { return x + GetVal<int>("value"); });
}

void CS_UpgradeAttack::OnRemove() {
  if (card) card->cardData->AttackDamageCalculator().RemovePass("upgrade_attack");
}

}  // namespace Game::Cards::Skill
