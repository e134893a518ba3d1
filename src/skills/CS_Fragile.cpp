/*
 * Makes the card pay health for its own landed strikes, by listening on the attack it attaches to.
 */
#include "skills/CS_Fragile.h"

#include "cards/AttackData.h"
#include "cards/CardDriver.h"

namespace Game::Cards::Skill {

void CS_Fragile::OnAdd() {
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_Fragile::OnHit>(this));
}

void CS_Fragile::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_Fragile::OnHit>(this));
}

void CS_Fragile::OnDriverBind(CardDriver* bound) { driver = engine::Ref<CardDriver>(bound); }

void CS_Fragile::OnHit(CardDriver*) {
  if (!driver) return;
  // A fresh hit for each strike, sent to the bound driver and not to the target that was struck.
  auto hit = std::make_shared<AttackData>();
  hit->Damage = GetVal<int>("LoseVal");
  hit->IgnoreArmor = true;
  driver->Hurt(hit);
}

}  // namespace Game::Cards::Skill
