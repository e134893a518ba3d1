/*
 * Lends the card its layers as extra attack until the battle-end event, when the buff asks its
 * manager to remove it. OnAdd registers both a calculator pass and an event listener, and OnRemove
 * must undo both, since each refers back to this buff.
 */
#include "cards/buffs/Buff_TempPower.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Cards::Buff {

using Quillmoor::Event::EventMgrCoroutine;

void Buff_TempPower::OnAdd() {
  if (card) card->cardData->AttackDamageCalculator().AddPass(PassKey, PassPriority, [this](int v) { return v + Layer(); });
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_TempPower::RemoveSelf>(this), 0);
}

void Buff_TempPower::OnRemove() {
  if (card) card->cardData->AttackDamageCalculator().RemovePass(PassKey);
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_TempPower::RemoveSelf>(this));
}

engine::Routine Buff_TempPower::RemoveSelf(EventDefine_Game::OnBattleEndCoroutine*) {
  // Without a manager nothing is removed, and the bonus outlasts the event.
  if (manager) manager->RemoveSkill<Buff_TempPower>();
  return {};
}

}  // namespace Game::Cards::Buff
