/*
 * Turns a pointer position into a value from 0 to 1 and shows it by moving anchors. Presses and
 * drags reach Set through FollowPointer; Set stores the value, places the fill and handle, then
 * notifies, so listeners find the slider already moved.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Slider::Set(float value, bool notify) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping, so dragging on past an end raises no repeated events.
  if (value == value_) return;
  value_ = value;
  Place();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::Place() {
  if (fillRect) {
    // With both offsets zero the fill is exactly its anchored span: at 0.25 it covers the left
    // quarter of its parent.
    fillRect->SetAnchors({0, 0}, {value_, 1});
    fillRect->SetOffsetMin({0, 0});
    fillRect->SetOffsetMax({0, 0});
  }
  if (handleRect) {
    handleRect->SetAnchors({value_, 0.5f}, {value_, 0.5f});
    handleRect->SetAnchoredPosition({0, 0});
  }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  auto* rect = gameObject()->GetComponent<RectTransform>();
  if (!rect) return;
  Canvas* canvas = CanvasOf(gameObject());
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                canvas ? canvas->eventCamera() : nullptr, local))
    return;
  const UIRect area = rect->rect();
  if (area.width <= 0) return;
  // area.x is the left edge in local space: with area.x -50 and width 200, local.x 0 gives 0.25.
  SetValue((local.x - area.x) / area.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  FollowPointer(eventData);
}

void Slider::OnBeginDrag(PointerEventData& eventData) { FollowPointer(eventData); }
void Slider::OnDrag(PointerEventData& eventData) { FollowPointer(eventData); }

}  // namespace engine::ui
