/*
 * Listens to its card's hurt event from add to remove and zeroes poison damage in the shared
 * AttackData, which leaves hits of other attack types unchanged.
 */
#include "cards/buffs/Buff_AntiPoisonous.h"

#include "cards/Card.h"

namespace Game::Cards::Buff {

void Buff_AntiPoisonous::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&Buff_AntiPoisonous::OnHurt>(this), HurtListenerPriority);
}

void Buff_AntiPoisonous::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&Buff_AntiPoisonous::OnHurt>(this));
}

engine::Routine Buff_AntiPoisonous::OnHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  if (data && data->attackType == AttackType::Poisonous) data->Damage = 0;
  return {};
}

}  // namespace Game::Cards::Buff
