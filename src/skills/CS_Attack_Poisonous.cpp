/*
 * Hooks a listener onto the attack that AttachTo yields and turns each reported target into a
 * "Venom" buff through that target's own skill manager.
 */
#include "skills/CS_Attack_Poisonous.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"

namespace Game::Cards::Skill {

void CS_Attack_Poisonous::OnRecordHolds(CardData& record) const { record.MustAttackEven0Damage = true; }

void CS_Attack_Poisonous::OnAdd() {
  if (!card) return;
  card->cardData->MustAttackEven0Damage = true;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_Attack_Poisonous::OnHit>(this));
}

void CS_Attack_Poisonous::OnRemove() {
  // The same method and object are bound as in OnAdd, which is what identifies the listener to
  // take off.
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_Attack_Poisonous::OnHit>(this));
}

void CS_Attack_Poisonous::OnHit(CardDriver* target) {
  if (!target || !card) return;
  if (auto* skills = SkillsOf(target)) skills->AddCardBuff("Venom", GetVal<int>("value"));
}

}  // namespace Game::Cards::Skill
