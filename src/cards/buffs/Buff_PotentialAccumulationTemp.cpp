/*
 * Lends its card extra "Power" equal to its attack, then takes it back. Each Execute queues a job
 * for the start of the next turn: the first adds the power, and a later one removes it along with
 * this buff. addedAttack carries the amount from one job to the other.
 */
#include "cards/buffs/Buff_PotentialAccumulationTemp.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "cards/ICardPlayServices.h"
#include "cards/buffs/Buff_Power.h"
#include "framework/Service.h"

namespace Game::Cards::Buff {

std::shared_ptr<CardBuff> Buff_PotentialAccumulationTemp::Self() const {
  if (!card || !card->SkillManager()) return nullptr;
  for (const auto& skill : card->SkillManager()->GetSkillDic())
    if (skill.get() == this) return std::static_pointer_cast<CardBuff>(skill);
  return nullptr;
}

engine::Routine Buff_PotentialAccumulationTemp::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  // Counts every call, even one that queues nothing because the battle or the buff's own handle is
  // not found.
  const int n = turnCount++;
  ICardBattle* battle = Quillmoor::Service<ICardBattle>::Get();
  if (!battle) return {};
  // The job holds the buff, so it still runs after the buff has left its card.
  auto self = std::static_pointer_cast<Buff_PotentialAccumulationTemp>(Self());
  if (!self) return {};
  battle->AddTodoInTheNextTurnOfStart([self, n] {
    if (n == 0) self->AddAttack();
    else self->RemoveAttack();
  });
  return {};
}

void Buff_PotentialAccumulationTemp::AddAttack() {
  if (!card || !card->SkillManager()) return;
  CardSkillManager* owner = card->SkillManager();
  const int attack = std::max(0, card->cardData->AttackDamage());
  addedAttack = 0;
  if (attack <= 0) return;
  // "Power" stops at its cap, so what is taken back later is what the add changed.
  const int before = owner->GetbuffLayer<Buff_Power>();
  // With 8 layers before, an attack of 5 and a cap of 10, this records 2, not 5.
  if (auto power = owner->AddCardBuff("Power", attack)) addedAttack = power->Layer() - before;
}

void Buff_PotentialAccumulationTemp::RemoveAttack() {
  if (!card || !card->SkillManager()) return;
  CardSkillManager* owner = card->SkillManager();
  std::shared_ptr<Buff_Power> power;
  // Takes off only the recorded amount, so layers from other sources stay.
  if (addedAttack != 0 && owner->TryGetSkill(power)) power->SetLayer(power->Layer() - addedAttack);
  addedAttack = 0;
  // The queued job's shared pointer keeps this object alive through its own removal.
  owner->RemoveSkill<Buff_PotentialAccumulationTemp>();
}

}  // namespace Game::Cards::Buff
