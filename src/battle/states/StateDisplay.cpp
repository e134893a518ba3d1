#include "battle/states/StateDisplay.h"

#include "battle/AttackRangeRender.h"
#include "battle/CardClickReceiver.h"
#include "battle/CardDraggerMgr.h"
#include "battle/HandManager.h"
#include "battle/MobileBattleInput.h"
#include "battle/PlayerInput.h"
#include "battle/grid/CardGrid.h"
#include "battle/states/StateDefault.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardUsage.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/GameManager.h"
#include "framework/fsm/MonoFSM.h"
#include "framework/input/MyInput.h"

namespace Game::Scene::Battle {

using Game::Cards::CardDriver;
using Game::Cards::Usage::CardUsage;

namespace {
CardClickReceiver* ReceiverOf(engine::GameObject* object) {
  return object ? object->GetComponent<CardClickReceiver>() : nullptr;
}
}  // namespace

void StateDisplay::OnEnter() {
  SetCameraPriority(Camera1, 100);
  SetCameraPriority(Camera2, 0);
  if (HandManager* hand = HandManager::Instance()) hand->UpdateLayout(true);
}

CardUsage* StateDisplay::PickedUsage() const {
  CardDriver* picked = target.Get();
  return picked && picked->GetCard() ? picked->GetCard()->Usage() : nullptr;
}

void StateDisplay::Set(CardDriver* card) {
  if (!card) return;
  EnterCoolDown = static_cast<float>(engine::Time::time);
  target = card;
  playing_ = false;
  HandManager* hand = HandManager::Instance();
  savedHandIndex = hand ? hand->GetCardIndex(card) : 0;
  engine::Transform& t = card->transform();
  engine::tween::Tweens::Kill(&t);
  if (hand) {
    hand->DepartCard(card->CardPtr(), true);
    hand->UpdateLayout(true);
  }
  if (CardReadyPosition) {
    engine::tween::MoveTo(t, CardReadyPosition->position(), CardEnterDuration);
    engine::tween::RotateTo(t, CardReadyPosition->rotation(), CardEnterDuration);
  }
  if (CardUsage* usage = PickedUsage()) usage->OnEnterSelect();
}

void StateDisplay::OnUpdate() {
  HandleInput();
  if (!fsm || fsm->GetCurrentState() != this) return;
  if (AttackRangeRender* range = rangeRender.Get()) range->ShowCardAttackRange();
  if (CardDriver* picked = target.Get()) UpdatePicked(*picked);
  else UpdateUnpicked();
}

void StateDisplay::HandleInput() {
  if (MyInput::GetMouseButtonDown(1, "")) {
    if (!target) {
      if (fsm) fsm->SwitchState<StateDefault>(false);
    } else {
      CancelCurrentUsageAndReturnToHand();
    }
    return;
  }
  if (PlayerInput::BackWard() || MobileBattleInput::BackWard()) {
    CancelCurrentUsageAndReturnToHand();
    if (fsm) fsm->SwitchState<StateDefault>(false);
  }
}

void StateDisplay::UpdatePicked(CardDriver& picked) {
  CardUsage* usage = PickedUsage();
  if (usage) usage->OnSelectUpdate();
  detector.RaycastHoverDetect(
      engine::LayerMask::GetMask({"Grid"}),
      [this](engine::GameObject* o) {
        if (CardUsage* u = PickedUsage()) u->OnGridEnter(o);
      },
      [this](engine::GameObject* o) {
        if (CardUsage* u = PickedUsage()) u->OnGridExit(o);
      });
  if (!MyInput::GetMouseButtonDown(0, "")) return;
  if (static_cast<float>(engine::Time::time) - EnterCoolDown <= ClickCoolDownSeconds) return;
  if (playing_) return;
  engine::BoxCollider* hit = detector.GetCurrentHit();
  CardGrid* cell = hit ? hit->gameObject()->GetComponent<CardGrid>() : nullptr;
  Quillmoor::GameManager* host = Quillmoor::GameManager::Instance();
  if (!cell || !usage || !host) {
    CancelCurrentUsageAndReturnToHand();
    return;
  }
  playing_ = true;
  engine::Ref<StateDisplay> self(this);
  engine::Ref<CardDriver> played(&picked);
  // The usage itself answers, from inside its own play, so it is alive when the
  // answer comes even though the played card's object may have gone by then
  // (a skill card leaves for the discard pile as its effect starts).
  host->StartCoroutine(usage->ExecuteAtTargetGrid(cell, [self, played, usage](bool success) {
    StateDisplay* state = self.Get();
    // The pick may have changed meanwhile (a cancel, the turn's end): only the
    // card this play began with is settled here.
    if (!state || state->target.Get() != played.Get()) {
      if (success) usage->OnExit();
      return;
    }
    state->OnPlayEnd(usage, success);
  }));
}

void StateDisplay::UpdateUnpicked() {
  if (dragMgr) dragMgr->OnUpdate();
  detector.RaycastHoverDetect(
      engine::LayerMask::GetMask({"Card"}),
      [](engine::GameObject* o) {
        if (auto* receiver = ReceiverOf(o)) receiver->OnPointerEnter(1.0f);
      },
      [](engine::GameObject* o) {
        if (auto* receiver = ReceiverOf(o)) receiver->OnPointerExit();
      });
  detector.OnMouseClick(
      [](engine::GameObject* o) {
        if (auto* receiver = ReceiverOf(o)) receiver->OnLeftClick();
      },
      0, Quillmoor::RayDetector::ClickType::ButtonDown);
}

void StateDisplay::OnPlayEnd(CardUsage* usage, bool success) {
  playing_ = false;
  if (success) {
    if (usage) usage->OnExit();
    target.Reset();
    return;
  }
  if (target && ShouldReturnCurrentUsageToHand(usage)) CancelCurrentUsageAndReturnToHand();
}

bool StateDisplay::ShouldReturnCurrentUsageToHand(CardUsage* usage) {
  // A usage that picks two targets asks, once after a valid first pick, to keep
  // the card selected for the second.
  return !usage || !usage->ConsumeKeepSelectingAfterCurrentAttempt();
}

void StateDisplay::CancelCurrentUsageAndReturnToHand() {
  if (!target) return;
  if (CardUsage* usage = PickedUsage()) usage->OnExit();
  SetCardPosBack();
}

void StateDisplay::SetCardPosBack() {
  CardDriver* picked = target.Get();
  target.Reset();
  playing_ = false;
  if (!picked) return;
  if (HandManager* hand = HandManager::Instance()) hand->JoinAt(picked, savedHandIndex);
}

void StateDisplay::OnExit(Quillmoor::FSM::MonoBaseState*) {
  // The full cancel, not only the return: leaving for the action phase with a
  // card picked must also clear the usage's target marks.
  CancelCurrentUsageAndReturnToHand();
  // Nothing steps the drag once this state is left: end it now, or the card
  // stays lifted and the next press continues the old drag.
  if (dragMgr) dragMgr->EndDrag();
  SetCameraPriority(Camera1, 0);
  SetCameraPriority(Camera2, 0);
}

}  // namespace Game::Scene::Battle
