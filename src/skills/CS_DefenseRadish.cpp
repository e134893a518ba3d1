/*
 * Raises the card's stored defence after a hurt whose final damage is above 0, so a hit brought
 * down to 0 gives nothing.
 */
#include "skills/CS_DefenseRadish.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_DefenseRadish::OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  if (!data || data->FinalDamage <= 0 || !card) return {};
  card->cardData->SetDefence(card->cardData->Defence() + GetVal<int>("value"));
  return {};
}

}  // namespace Game::Cards::Skill
