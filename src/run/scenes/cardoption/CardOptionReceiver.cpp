/*
 * Turns pointer events into motion of the card's view and, at the end, into one call of
 * OnSelectEvent. IsTurnFront decides what a click means and which rotation each tween aims for.
 * Hover and turning move the view, while the controller moves the card itself, so their tweens do
 * not cancel each other. In the touch mode an event clears the outlines of the other cards, and
 * Choose waits for the confirm button.
 */
#include "run/scenes/cardoption/CardOptionReceiver.h"

#include <glm/gtc/quaternion.hpp>

#include "cards/CardDriver.h"
#include "cards/describe/CardInfo.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"
#include "run/scenes/ISceneDialogs.h"

namespace Game::Scene {
namespace {

using Quillmoor::Event::EventMgr;

glm::quat Upright(float yaw) { return glm::quat(glm::radians(glm::vec3(0.0f, yaw, 0.0f))); }
// Face down shows the back, which faces the other way.
glm::quat UpsideDown(float yaw) { return glm::quat(glm::radians(glm::vec3(0.0f, 180.0f + yaw, 0.0f))); }

void Play(const char* key, const glm::vec3& at, float volume) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance()) audio->PlayAtPosition(key, at, volume);
}

}  // namespace

void CardOptionReceiver::Start() {
  if (!driver) driver = gameObject()->GetComponent<Game::Cards::CardDriver>();
  started_ = true;
  if (engine::Transform* view = driver ? driver->ViewTransform() : nullptr) view->SetLocalRotation(UpsideDown(0.0f));
  // The info stays off while the card is face down, so hovering does not give it away.
  SetHoverInfo(false);
  if (!Quillmoor::UserSetting::NeedFlipCard()) TurnFront();
}

void CardOptionReceiver::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventMgr::AddListener<OnSelectOneCardOptionMessage>(Quillmoor::Bind<&CardOptionReceiver::OnOtherMarked>(this), 0);
}

void CardOptionReceiver::OnDisable() {
  // Binds the same method and object as OnEnable, so that this listener is the one removed.
  if (listening_) EventMgr::RemoveListener<OnSelectOneCardOptionMessage>(Quillmoor::Bind<&CardOptionReceiver::OnOtherMarked>(this));
  listening_ = false;
  // The button may still be waiting to confirm this card.
  if (auto* button = Quillmoor::Service<IConfirmButton>::Get()) button->HideButton();
}

void CardOptionReceiver::OnOtherMarked(OnSelectOneCardOptionMessage*) { SetOutline(false); }

void CardOptionReceiver::TurnFront() {
  // Set before the tween starts, so hovers and clicks during the 0.3 s turn already treat the card
  // as face up.
  IsTurnFront = true;
  if (engine::Transform* view = driver ? driver->ViewTransform() : nullptr) {
    engine::tween::Tweens::Kill(view);
    engine::tween::LocalRotateTo(*view, Upright(0.0f), TurnSeconds);
  }
  SetHoverInfo(true);
  Play("draw", transform().position(), 1.0f);
}

void CardOptionReceiver::OnPointerEnter(engine::ui::PointerEventData&) {
  engine::Transform* view = driver ? driver->ViewTransform() : nullptr;
  if (!view) return;
  const float yaw = std::uniform_real_distribution<float>(MinHoverYaw, MaxHoverYaw)(yawDraw_);
  // This also cuts off a turn in progress. The new target comes from IsTurnFront, not from the
  // present angle, so the card still ends on the right side.
  engine::tween::Tweens::Kill(view);
  glm::vec3 local = view->localPosition();
  local.y = HoverHeight;
  engine::tween::LocalMoveTo(*view, local, HoverSeconds);
  engine::tween::LocalRotateTo(*view, IsTurnFront ? Upright(yaw) : UpsideDown(yaw), HoverSeconds);
  if (IsTurnFront) Play("draw", transform().position(), 0.2f);
}

void CardOptionReceiver::OnPointerExit(engine::ui::PointerEventData&) {
  engine::Transform* view = driver ? driver->ViewTransform() : nullptr;
  if (!view) return;
  engine::tween::Tweens::Kill(view);
  // Only the height is changed; x and z keep their present values.
  glm::vec3 local = view->localPosition();
  local.y = 0.0f;
  engine::tween::LocalMoveTo(*view, local, HoverSeconds);
  engine::tween::LocalRotateTo(*view, IsTurnFront ? Upright(0.0f) : UpsideDown(0.0f), HoverSeconds);
}

void CardOptionReceiver::OnPointerClick(engine::ui::PointerEventData& eventData) {
  if (!isSelectable) return;
  // Either button turns the card, but only the left one goes on to choose it.
  if (!IsTurnFront) {
    TurnFront();
    return;
  }
  if (eventData.button != engine::ui::PointerButton::Left) return;
  if (!Quillmoor::UserSetting::UseMobileClickType()) {
    Choose();
    return;
  }
  // The message reaches this card too and clears its outline, so its own is set afterwards.
  EventMgr::Trigger<OnSelectOneCardOptionMessage>();
  SetOutline(true);
  if (auto* button = Quillmoor::Service<IConfirmButton>::Get()) {
    // The button can keep the callback after the card is destroyed, hence the reference tested on
    // confirmation.
    engine::Ref<CardOptionReceiver> self(this);
    button->ShowConfirmButton([self] {
      if (self) self->Choose();
    });
  }
}

void CardOptionReceiver::Choose() {
  if (!isSelectable) return;
  // Cleared before the callback, so a second click or a late confirmation cannot choose again.
  isSelectable = false;
  Play("pop1", transform().position(), 1.0f);
  if (OnSelectEvent) OnSelectEvent(driver.Get());
}

void CardOptionReceiver::SetHoverInfo(bool enabled) {
  if (!driver) return;
  if (auto* info = driver->gameObject()->GetComponentInChildren<Game::UI::CardInfo>(true)) info->SetIsEnable(enabled);
}

void CardOptionReceiver::SetOutline(bool active) {
  if (driver && driver->CardView) driver->CardView->SetOutlineActive(active);
}

}  // namespace Game::Scene
