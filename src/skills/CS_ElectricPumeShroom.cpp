/*
 * Spreads a landed strike over the target's column: the other cards there are hurt first, then
 * they and the target are charged. It runs from the hit event of the attack it attaches to.
 */
#include "skills/CS_ElectricPumeShroom.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"

namespace Game::Cards::Skill {

void CS_ElectricPumeShroom::OnAdd() {
  if (!card) return;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_ElectricPumeShroom::OnHit>(this));
}

void CS_ElectricPumeShroom::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_ElectricPumeShroom::OnHit>(this));
}

void CS_ElectricPumeShroom::OnHit(CardDriver* target) {
  if (!target || !card) return;
  // With attack damage 3 and "value" 2, each other card loses 3 through Hurt and then gains 2
  // layers; the target gains the 2 layers but takes no second hit here.
  const int damage = card->cardData->AttackDamage();
  const auto others = OthersInColumn(target);
  for (CardDriver* other : others) other->Hurt(damage);
  const int layers = GetVal<int>("value");
  for (CardDriver* other : others)
    if (auto* skills = SkillsOf(other)) skills->AddCardBuff("Electricity", layers);
  if (auto* skills = SkillsOf(target)) skills->AddCardBuff("Electricity", layers);
  PlaySound("Electricity", target);
}

}  // namespace Game::Cards::Skill
