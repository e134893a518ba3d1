/*
 * Lowers each hit on its card by the layer count through the hurt event: with 3 layers, 5 damage
 * becomes 2 and 2 becomes 0, never less.
 */
#include "cards/buffs/Buff_HardSkin.h"

#include <algorithm>

#include "cards/Card.h"

namespace Game::Cards::Buff {

void Buff_HardSkin::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&Buff_HardSkin::OnCardHurt>(this), HurtListenerPriority);
}

void Buff_HardSkin::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&Buff_HardSkin::OnCardHurt>(this));
}

engine::Routine Buff_HardSkin::OnCardHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  if (data && data->Damage > 0 && Layer() > 0) data->Damage = std::max(0, data->Damage - Layer());
  return {};
}

}  // namespace Game::Cards::Buff
