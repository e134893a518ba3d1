/*
 * Strikes back at whoever hurts the card, through a listener on the card's hurt event that OnAdd
 * attaches and OnRemove detaches.
 */
#include "cards/buffs/Buff_Thron.h"

#include "cards/Card.h"
#include "cards/ICardDriver.h"

namespace Game::Cards::Buff {

void Buff_Thron::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&Buff_Thron::BeforeHurt>(this), HurtListenerPriority);
}

void Buff_Thron::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&Buff_Thron::BeforeHurt>(this));
}

engine::Routine Buff_Thron::BeforeHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  // Layers can be negative, so zero and below end here instead of dealing a negative hit.
  if (!data || !data->attacker || Layer() <= 0) return {};
  auto thorn = std::make_shared<AttackData>();
  thorn->attackType = AttackType::Nail;
  thorn->Damage = Layer();
  data->attacker->Hurt(thorn);
  return {};
}

}  // namespace Game::Cards::Buff
