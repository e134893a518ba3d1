#include "skills/CS_UpgradeHealth.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"

namespace Game::Cards::Skill {
namespace {

bool RecordHoldsEntry(const Card& card, const std::string& soName) {
  const auto& entries = card.cardData->SkillEntries;
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.soName == soName; });
}

}  // namespace

void CS_UpgradeHealth::OnAdd() {
  if (!card || !SkillSO) return;
  // A rebuild from the saved entries: the record already holds the bonus.
  if (RecordHoldsEntry(*card, SkillSO->name)) return;
  OnRecordMade(*card->cardData);
}

void CS_UpgradeHealth::OnRecordMade(CardData& record) const {
  const int value = GetVal<int>("value");
  // Maximum first, so that the raised health is not cut.
  record.MaxHealth += value;
  record.SetHealth(record.Health() + value);
}

void CS_UpgradeHealth::OnRemove() {
  if (!card || !card->SkillManager()) return;
  // Released with a card object that goes away: the record keeps its bonus.
  if (!card->SkillManager()->IsContainsSkill(typeid(*this))) return;
  const int value = GetVal<int>("value");
  CardData& data = *card->cardData;
  data.MaxHealth -= value;
  data.SetHealth(data.Health() - value);
}

}  // namespace Game::Cards::Skill
