/*
 * Joins two effects: a keyed Add pass on the record's attack multiplier, and a listener on the
 * card's CS_Attack that buffs what it hits. OnAdd sets up both, and attached_ remembers which
 * attack carries the listener until OnRemove takes it off.
 */
#include "skills/CS_RepeatAttack.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

engine::Routine CS_RepeatAttack::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  co_await engine::NextFrame{};
}

// Upserting under one fixed key replaces the earlier pass, so a call for a rebuilt record followed
// by one from OnAdd, with "RepeatVal" 1, adds 1 and not 2.
void CS_RepeatAttack::OnRecordHolds(CardData& record) const {
  Quillmoor::IntValueCaculator::IntValueCaculater::PassInfo pass;
  pass.Key = MultiplierPassKey;
  pass.Mode = Quillmoor::IntValueCaculator::IntValueCaculater::PassMode::Add;
  pass.AddValue = GetVal<int>("RepeatVal");
  record.AttackMultiplierCalculator().UpsertPass(pass);
}

void CS_RepeatAttack::OnAdd() {
  if (!card || !card->cardData) return;
  OnRecordHolds(*card->cardData);
  std::shared_ptr<CS_Attack> attack;
  // With no buff named at this point no listener is bound and attached_ stays null, which OnRemove
  // accepts.
  if (!GetVal<std::string>("Buff").empty() && card->SkillManager() && card->SkillManager()->TryGetSkill(attack)) {
    attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_RepeatAttack::OnHit>(this));
    attached_ = attack;
  }
}

void CS_RepeatAttack::OnRemove() {
  // Released with a card object that goes away, the record keeps its volleys.
  if (card && card->cardData && card->SkillManager() && card->SkillManager()->IsContainsSkill(typeid(*this)))
    card->cardData->AttackMultiplierCalculator().RemovePass(MultiplierPassKey);
  // Goes through the stored pointer rather than a new lookup, so it reaches the same attack even
  // if the card's skills have changed.
  if (attached_) attached_->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_RepeatAttack::OnHit>(this));
  attached_.reset();
}

void CS_RepeatAttack::OnHit(CardDriver* target) {
  const std::string buff = GetVal<std::string>("Buff");
  if (buff.empty() || !target || !target->GetCard() || !target->GetCard()->SkillManager()) return;
  target->GetCard()->SkillManager()->AddCardBuff(buff, 1);
}

}  // namespace Game::Cards::Skill
