/*
 * Puts one keyed pass on the record's damage calculator and takes it off again by the same key.
 */
#include "skills/CS_UpgradeAttack.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"

namespace Game::Cards::Skill {

void CS_UpgradeAttack::OnAdd() {
  if (card && card->cardData) LayPass(*card->cardData, SkillSO);
}

void CS_UpgradeAttack::OnRecordHolds(CardData& record) const { LayPass(record, SkillSO); }

void CS_UpgradeAttack::LayPass(CardData& record, std::shared_ptr<CardSkillSO> so) {
  if (!so) return;
  // "value" is looked up each time the pass runs: 5 damage with value 2 gives 7.
  record.AttackDamageCalculator().AddPass(PassKey, 1, [so](int x) { return x + so->Attribute.GetAttributeValue<int>("value"); });
}

// The skill must still be in the manager when this runs, or the pass stays on.
void CS_UpgradeAttack::OnRemove() {
  // Released with a card object that goes away: the record keeps its upgrade.
  if (!card || !card->cardData || !card->SkillManager() || !card->SkillManager()->IsContainsSkill(typeid(*this))) return;
  card->cardData->AttackDamageCalculator().RemovePass(PassKey);
}

}  // namespace Game::Cards::Skill
