/*
 * Keeps two stance objects and moves between them through SwitchState, which leaves the old one
 * before entering the new. Both edit the lanes of the same CS_Attack, and each OnExit applies the
 * exact opposite of its OnEnter, so the basic lanes are restored between stances. OnAdd has to
 * find that attack first; without it no stance exists and an action only waits.
 */
#include "skills/CS_Scissor.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/view/CardViewUtils.h"
#include "cards/view/ICardView.h"
#include "engine/Log.h"

namespace Game::Cards::Skill {

void CS_Scissor::AttackSkillState::ShowSprite() const {
  if (driver && driver->CardView && sprite) driver->CardView->SetCardArt(sprite);
}

// From a basic count of 1 in its own column, entering gives 2 and leaving gives 1 again.
void CS_Scissor::AttackStateOne::OnEnter() {
  target->AddAttackMode(0, 1);
  ShowSprite();
}

void CS_Scissor::AttackStateOne::OnExit() { target->AddAttackMode(0, -1); }

void CS_Scissor::AttackStateTwo::OnEnter() {
  // With the basic lane of one strike this leaves the own column at -1, inert.
  target->AddAttackMode(0, -2);
  // If the basic attack has no strikes at these offsets, each goes from 0 to 1.
  target->AddAttackMode(-1, 1);
  target->AddAttackMode(1, 1);
  ShowSprite();
}

void CS_Scissor::AttackStateTwo::OnExit() {
  target->AddAttackMode(0, 2);
  target->AddAttackMode(-1, -1);
  target->AddAttackMode(1, -1);
}

void CS_Scissor::OnAdd() {
  target = AttachTo();
  if (!target) {
    engine::Log::Error("Cant find CS_ATTACK");
    return;
  }
  auto art = [this](const char* key) {
    return CardViewUtils::LoadSprite(GetVal<std::string>(key), CardViewUtils::CardPixelsPerUnit);
  };
  stateOne = std::make_unique<AttackStateOne>(target, card, art("sprite1"));
  stateTwo = std::make_unique<AttackStateTwo>(target, card, art("sprite2"));
  // The new states have no driver yet, so ShowSprite leaves the picture alone on this first entry.
  SwitchState(stateOne.get());
}

void CS_Scissor::OnRemove() {
  // Forgetting the state as well keeps a second removal from taking the lanes back twice.
  if (currentState) std::exchange(currentState, nullptr)->OnExit();
  Detach();
}

void CS_Scissor::SwitchState(AttackSkillState* next) {
  if (currentState) currentState->OnExit();
  currentState = next;
  if (currentState) currentState->OnEnter();
}

engine::Routine CS_Scissor::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  co_await engine::WaitSeconds{0.2f};
  // Before the attack is found there is nothing to switch.
  if (!stateOne || !stateTwo) co_return;
  // IsSwitch starts false while stance one is active, so the first action enters stance two, the
  // next stance one, and so on.
  SwitchState(IsSwitch ? stateOne.get() : stateTwo.get());
  IsSwitch = !IsSwitch;
}

// States may be absent here, since a driver can be bound although no attack was found.
void CS_Scissor::OnDriverBind(CardDriver* driver) {
  for (auto* state : {stateOne.get(), stateTwo.get()})
    if (state) state->driver = engine::Ref<CardDriver>(driver);
}

// Clearing the references keeps a later ShowSprite from drawing on a driver that no longer shows
// this card.
void CS_Scissor::OnDriverDisBind(CardDriver*) {
  for (auto* state : {stateOne.get(), stateTwo.get()})
    if (state) state->driver.Reset();
}

}  // namespace Game::Cards::Skill
