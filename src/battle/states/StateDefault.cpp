/*
 * Runs hover and click detection on the card layer while the board overview is current, forwarding
 * hits to the receiver on the hit object. Each update does the pointer work first, then the range
 * display, then the forward input, because a click can already have changed the state.
 */
#include "battle/states/StateDefault.h"

#include "battle/AttackRangeRender.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/MobileBattleInput.h"
#include "battle/PlayerInput.h"
#include "battle/states/StateDisplay.h"
#include "engine/GameObject.h"
#include "framework/UserSetting.h"
#include "framework/fsm/MonoFSM.h"

namespace Game::Scene::Battle {

namespace {
CardClickReceiver* ReceiverOf(engine::GameObject* object) {
  return object ? object->GetComponent<CardClickReceiver>() : nullptr;
}
}  // namespace

void StateDefault::Awake() {
  // The card template defines the layer too; whichever runs first names it.
  engine::LayerMask::Define("Card");
  // A mask that is already set is kept; the detector is built from the result, so it comes second.
  if (targetLayer.IsEmpty()) targetLayer = engine::LayerMask::GetMask({"Card"});
  detector = Quillmoor::RayDetector(targetLayer);
}

void StateDefault::OnEnter() {
  if (!Quillmoor::UserSetting::ViewSwitchEnabled()) {
    if (fsm) fsm->SwitchState<StateDisplay>(true);
    // Leaves before the camera is raised, as the display state has already been asked for.
    return;
  }
  SetCameraPriority(DefaultCamera, 100);
  if (HandManager* hand = HandManager::Instance()) hand->UpdateLayout(false);
}

void StateDefault::OnUpdate() {
  detector.RaycastHoverDetect(
      [](engine::GameObject* o) {
        if (auto* receiver = ReceiverOf(o)) receiver->OnPointerEnter(1.2f);
      },
      [](engine::GameObject* o) {
        if (auto* receiver = ReceiverOf(o)) receiver->OnPointerExit();
      });
  detector.OnMouseClick(
      [](engine::GameObject* o) {
        if (auto* receiver = ReceiverOf(o)) receiver->OnLeftClick();
      },
      0, Quillmoor::RayDetector::ClickType::ButtonDown);
  if (AttackRangeRender* range = rangeRender.Get()) range->ShowCardAttackRange();
  // Picking a card above may have switched states; a forward input must not then switch again.
  if (!fsm || fsm->GetCurrentState() != this) return;
  if (PlayerInput::Forward() || MobileBattleInput::Forward()) fsm->SwitchState<StateDisplay>(false);
}

void StateDefault::OnExit(Quillmoor::FSM::MonoBaseState*) {
  if (AttackRangeRender* range = rangeRender.Get()) range->Clear();
  SetCameraPriority(DefaultCamera, 0);
  SetCameraPriority(ObserveHandCamera, 0);
}

}  // namespace Game::Scene::Battle
