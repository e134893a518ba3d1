/*
 * Keeps two keyed passes on the record, one on the range calculator and one on the damage
 * calculator, and lays and removes them as a pair.
 */
#include "skills/CS_UpgradeRange.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"

namespace Game::Cards::Skill {

void CS_UpgradeRange::OnAdd() {
  if (card && card->cardData) LayPasses(*card->cardData, SkillSO);
}

void CS_UpgradeRange::OnRecordHolds(CardData& record) const { LayPasses(record, SkillSO); }

void CS_UpgradeRange::LayPasses(CardData& record, std::shared_ptr<CardSkillSO> so) {
  if (!so) return;
  record.AttackRangeCalculator().AddPass(RangePassKey, 1,
                                         [so](int x) { return x + so->Attribute.GetAttributeValue<int>("range"); });
  // The damage key differs from the one CS_UpgradeAttack uses on this same calculator, so removing
  // one skill's pass does not name the other's. Damage 5 with "attack" -2 gives 3.
  record.AttackDamageCalculator().AddPass(DamagePassKey, 1,
                                          [so](int x) { return x + so->Attribute.GetAttributeValue<int>("attack"); });
}

void CS_UpgradeRange::OnRemove() {
  // Released with a card object that goes away: the record keeps its upgrade.
  if (!card || !card->cardData || !card->SkillManager() || !card->SkillManager()->IsContainsSkill(typeid(*this))) return;
  // Both keys have to go, or half of the upgrade would stay on the record.
  card->cardData->AttackRangeCalculator().RemovePass(RangePassKey);
  card->cardData->AttackDamageCalculator().RemovePass(DamagePassKey);
}

}  // namespace Game::Cards::Skill
