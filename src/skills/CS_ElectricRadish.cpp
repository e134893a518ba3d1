/*
 * Turns electric damage anywhere on the other side into armour for the bound driver. It listens on
 * the global hurt message, not on its own card's events, and only between driver bind and unbind.
 */
#include "skills/CS_ElectricRadish.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"

namespace Game::Cards::Skill {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

engine::Routine CS_ElectricRadish::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_ElectricRadish::OnDriverBind(CardDriver* bound) {
  boundDriver = bound;
  EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&CS_ElectricRadish::HandleCardHurtResolved>(this), 0);
}

void CS_ElectricRadish::OnDriverDisBind(CardDriver* unbound) {
  EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&CS_ElectricRadish::HandleCardHurtResolved>(this));
  // Cleared only for the driver still held, so unbinding an older one does not drop a newer
  // binding.
  if (boundDriver == unbound) boundDriver = nullptr;
}

void CS_ElectricRadish::HandleCardHurtResolved(Msg::OnCardHurtResolved* message) {
  if (!boundDriver || boundDriver->IsDead() || !card || !message || !message->attackData || !message->targetCard) return;
  // The attack type decides, whoever dealt the hit.
  if (message->attackData->attackType != AttackType::Electronic) return;
  // Hits on its own side, itself included, give nothing.
  if (message->targetCard->IsTheSameForce(*card)) return;
  boundDriver->AddDefence(GetVal<int>("value"));
}

}  // namespace Game::Cards::Skill
