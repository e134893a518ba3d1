/*
 * Ties a skill to its card and asset, builds a fresh description block on request, and passes
 * value changes to the card's skill manager, which raises its data-change event.
 */
#include "cards/CardSkillBase.h"

#include "cards/Card.h"
#include "cards/CardSkillInfo.h"
#include "cards/CardSkillManager.h"

namespace Game::Cards::Skill {

void CardSkillBase::Init(Card* owner, std::shared_ptr<CardSkillSO> skillSo) {
  card = owner;
  SkillSO = std::move(skillSo);
}

std::shared_ptr<CardSkillInfo> CardSkillBase::GetCardSkillInfo() {
  if (!SkillSO || ShouldHideInfo()) return nullptr;
  return std::make_shared<CardSkillInfo>(*SkillSO, Counter());
}

void CardSkillBase::NotifyDataChanged() {
  if (card && card->SkillManager()) card->SkillManager()->NotifySkillDataChanged();
}

}  // namespace Game::Cards::Skill
