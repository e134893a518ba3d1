/*
 * Hooks the buff into its card's attack calculation; the pass captures a raw pointer to the buff,
 * so OnRemove must run before the buff is destroyed.
 */
#include "cards/buffs/Buff_Power.h"

#include "cards/Card.h"
#include "cards/CardData.h"

namespace Game::Cards::Buff {

void Buff_Power::OnAdd() {
  if (card) card->cardData->AttackDamageCalculator().AddPass(PassKey, PassPriority, [this](int v) { return v + Layer(); });
}

void Buff_Power::OnRemove() {
  if (card) card->cardData->AttackDamageCalculator().RemovePass(PassKey);
}

}  // namespace Game::Cards::Buff
