/*
 * Turns the damage a card takes into suns and drops a layer at each battle-start event. Binding to
 * a driver subscribes the buff to that event, and unbinding takes the same handler off again. Hurt
 * reports feed a running total that carries over between hits until the buff is removed.
 */
#include "cards/buffs/Buff_SunBean.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/ICardPlayServices.h"
#include "framework/Service.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Cards::Buff {

using Quillmoor::Event::EventMgrCoroutine;

void Buff_SunBean::OnAdd() { SetIsDebuff(true); }

void Buff_SunBean::OnRemove() { accumulatedDamage = 0; }

void Buff_SunBean::OnDriverBind(CardDriver* bound) {
  driver = bound;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(
      Quillmoor::Bind<&Buff_SunBean::OnPhaseStart>(this), 0);
}

void Buff_SunBean::OnDriverDisBind(CardDriver*) {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>(
      Quillmoor::Bind<&Buff_SunBean::OnPhaseStart>(this));
  driver = nullptr;
}

engine::Routine Buff_SunBean::OnPhaseStart(EventDefine_Game::OnBattleStartCoroutine*) {
  // The buff's own manager may be unset, so the card's is tried next; with neither, no layer is
  // lost.
  if (CardSkillManager* owner = manager ? manager : (card ? card->SkillManager() : nullptr))
    owner->RemoveLayer<Buff_SunBean>(1);
  return {};
}

engine::Routine Buff_SunBean::OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* hurt) {
  if (!data || data->FinalDamage <= 0) return {};
  const int value = GetVal<int>("value");
  // Also keeps the division and the remainder below from dividing by zero.
  if (value <= 0) return {};
  accumulatedDamage += data->FinalDamage;
  // With "value" 25 and 20 points stored, a hit of 35 makes 55: two suns, and 5 stays stored.
  const int suns = accumulatedDamage / value;
  if (suns > 0) {
    if (hurt)
      if (ICardBattle* battle = Quillmoor::Service<ICardBattle>::Get()) battle->AddSunCount(suns, hurt->Position());
    accumulatedDamage %= value;
  }
  return {};
}

}  // namespace Game::Cards::Buff
