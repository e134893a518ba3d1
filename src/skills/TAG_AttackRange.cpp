/*
 * Both answers are read from the card's current data, with zero as the range when there is none.
 */
#include "skills/TAG_AttackRange.h"

#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"

namespace Game::Cards::Skill {

std::optional<int> TAG_AttackRange::Counter() const {
  return card && card->cardData ? card->cardData->AttackRange() : 0;
}

bool TAG_AttackRange::ShouldHideInfo() const {
  if (card) {
    // Checked first, so a forced line shows even at zero damage or range.
    if (auto config = card->Config(); config && config->MustShowAttackRange) return false;
    if (card->cardData && (card->cardData->AttackDamage() <= 0 || card->cardData->AttackRange() <= 0)) return true;
  }
  return CardSkillBase::ShouldHideInfo();
}

}  // namespace Game::Cards::Skill
