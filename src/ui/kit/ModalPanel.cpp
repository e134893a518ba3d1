/*
 * Pairs each input handle taken with one return and fades a canvas group in and out. Open and
 * Close set the state at once and leave the visible change to Fade, which deactivates the object
 * when a closing fade ends. holdsHandle_ lets Close and OnDisable both return the handle without
 * doing it twice.
 */
#include "ui/kit/ModalPanel.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/MyInput.h"

namespace Game::UI::Kit {

void ModalPanel::Awake() {
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
}

void ModalPanel::Open() {
  gameObject()->SetActive(true);
  if (!holdsHandle_) {
    MyInput::Handle(handleName);
    holdsHandle_ = true;
  }
  open_ = true;
  canvasGroup->blocksRaycasts = true;
  canvasGroup->interactable = true;
  Fade(1.0f, false);
}

void ModalPanel::Close() {
  if (!open_) return;
  open_ = false;
  canvasGroup->interactable = false;
  GiveBackHandle();
  Fade(0.0f, true);
}

void ModalPanel::OnDisable() {
  open_ = false;
  GiveBackHandle();
  if (canvasGroup) engine::tween::Tweens::Kill(canvasGroup);
}

void ModalPanel::GiveBackHandle() {
  if (!holdsHandle_) return;
  holdsHandle_ = false;
  MyInput::ReturnHandle(handleName);
}

void ModalPanel::Fade(float to, bool hideAtEnd) {
  // Also drops a closing fade still under way, whose completion would otherwise hide a panel that
  // was just reopened.
  engine::tween::Tweens::Kill(canvasGroup);
  engine::Ref<engine::ui::CanvasGroup> group(canvasGroup);
  engine::Ref<engine::GameObject> object(gameObject());
  auto getter = [group] { return group ? group->alpha() : 0.0f; };
  auto setter = [group](float value) {
    if (group) group->SetAlpha(value);
  };
  // A fade in restarts from 0 when the group is fully opaque; a panel reopened at 0.4 carries on
  // from 0.4.
  if (to > 0.0f && !hideAtEnd && canvasGroup->alpha() >= 1.0f) canvasGroup->SetAlpha(0.0f);
  auto tween = engine::tween::To(getter, setter, to, FadeSeconds);
  tween->SetTarget(canvasGroup);
  if (hideAtEnd)
    tween->OnComplete([object, group] {
      if (group) group->blocksRaycasts = false;
      if (object) object->SetActive(false);
    });
}

}  // namespace Game::UI::Kit
