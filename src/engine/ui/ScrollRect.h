// A scroll view: moves its content inside the viewport by dragging and by the
// mouse wheel, kept within the content's bounds. Normalized positions run from 0
// (bottom, left) to 1 (top, right); listeners hear every change of position.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // its own rectangle when none
  bool horizontal = true;
  bool vertical = true;
  // Canvas units moved per wheel step.
  float scrollSensitivity = 20.0f;
  UIEvent<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition();
  void SetNormalizedPosition(const glm::vec2& value);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& eventData) override;

 private:
  RectTransform* view();
  // Content and viewport bounds in the viewport's space.
  void Bounds(UIRect& contentBounds, UIRect& viewBounds);
  void MoveContent(glm::vec2 delta);
  float UnitsPerPixel();
  glm::vec2 dragStartPointer_{0.0f};
  glm::vec2 dragStartContent_{0.0f};
};

}  // namespace engine::ui
