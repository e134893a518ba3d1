/*
 * Charges the target of each landed strike with "value" layers of "Electricity", through the hit
 * event of the attack it attaches to. The flag for striking at 0 damage is set on the live card
 * and, apart from it, on a record that lists the skill.
 */
#include "skills/CS_ElectronicAttack.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"

namespace Game::Cards::Skill {

void CS_ElectronicAttack::OnRecordHolds(CardData& record) const { record.MustAttackEven0Damage = true; }

void CS_ElectronicAttack::OnAdd() {
  if (!card) return;
  card->cardData->MustAttackEven0Damage = true;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_ElectronicAttack::OnHit>(this));
}

void CS_ElectronicAttack::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_ElectronicAttack::OnHit>(this));
}

void CS_ElectronicAttack::OnHit(CardDriver* target) {
  if (!target || !card) return;
  if (auto* skills = SkillsOf(target)) skills->AddCardBuff("Electricity", GetVal<int>("value"));
  PlaySound("Electricity", target);
}

}  // namespace Game::Cards::Skill
