/*
 * Listens for hits of the attack from AttachTo and heals through the driver that OnDriverBind
 * stored, so both attaching and binding must come before a strike has an effect.
 */
#include "skills/CS_BloodDrink.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"

namespace Game::Cards::Skill {

void CS_BloodDrink::OnAdd() {
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_BloodDrink::OnHit>(this));
}

void CS_BloodDrink::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_BloodDrink::OnHit>(this));
}

void CS_BloodDrink::OnDriverBind(CardDriver* bound) { driver = engine::Ref<CardDriver>(bound); }

void CS_BloodDrink::OnHit(CardDriver*) {
  // Without a driver the maximum stays as it is too, so cap and heal come together or not at all.
  if (!driver || !card) return;
  // The cap rises first, so the heal may fill the new room.
  card->cardData->MaxHealth += GetVal<int>("value2");
  driver->Heal(GetVal<int>("value"));
}

}  // namespace Game::Cards::Skill
