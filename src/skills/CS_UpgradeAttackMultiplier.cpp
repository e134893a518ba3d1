/*
 * Works on the record's multiplier calculator through one keyed pass, laid by the grant or by
 * OnRecordHolds and removed under the same key.
 */
#include "skills/CS_UpgradeAttackMultiplier.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"

namespace Game::Cards::Skill {

void CS_UpgradeAttackMultiplier::OnAdd() {
  if (card && card->cardData) LayPass(*card->cardData, SkillSO);
}

void CS_UpgradeAttackMultiplier::OnRecordHolds(CardData& record) const { LayPass(record, SkillSO); }

void CS_UpgradeAttackMultiplier::LayPass(CardData& record, std::shared_ptr<CardSkillSO> so) {
  if (!so) return;
  // The bonus is added, not multiplied in: multiplier 2 with value 1 gives 3. The captured pointer
  // keeps the asset alive as long as the pass.
  record.AttackMultiplierCalculator().AddPass(PassKey, 1,
                                              [so](int x) { return x + so->Attribute.GetAttributeValue<int>("value"); });
}

void CS_UpgradeAttackMultiplier::OnRemove() {
  // Released with a card object that goes away: the record keeps its upgrade.
  if (!card || !card->cardData || !card->SkillManager() || !card->SkillManager()->IsContainsSkill(typeid(*this))) return;
  card->cardData->AttackMultiplierCalculator().RemovePass(PassKey);
}

}  // namespace Game::Cards::Skill
