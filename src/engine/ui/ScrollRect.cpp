/*
 * Scrolls a content element behind a view. Positions are compared in the view's local space, where
 * Bounds gives both rectangles. Setting a normalized position, dragging and the wheel all end in
 * MoveContent, which limits the move, converts it to the content parent's space and reports the
 * new normalized position to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine::ui {

RectTransform* ScrollRect::view() { return viewport ? viewport : EnsureRect(gameObject()); }

// Content must be set; the callers check it. Its corners are boxed in the view's space, so scaled
// or rotated content still yields an upright rectangle.
void ScrollRect::Bounds(UIRect& contentBounds, UIRect& viewBounds) {
  RectTransform* v = view();
  viewBounds = v->rect();
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& c : content->GetWorldCorners()) {
    glm::vec2 p(v->transform().InverseTransformPoint(c));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  v->GetWorldCorners();
  contentBounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 ScrollRect::normalizedPosition() {
  if (!content) return glm::vec2(0.0f);
  UIRect c, v;
  Bounds(c, v);
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float range = c.size()[axis] - v.size()[axis];
    // Content no larger than the view sits at its start: the top, or the left.
    if (range <= 0.0f) result[axis] = axis == 1 ? 1.0f : 0.0f;
    else result[axis] = (v.min()[axis] - c.min()[axis]) / range;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& value) {
  if (!content) return;
  UIRect c, v;
  Bounds(c, v);
  glm::vec2 delta(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float range = c.size()[axis] - v.size()[axis];
    if (range <= 0.0f) continue;
    // The inverse of the reading above: for 0.5 with a view starting at 0 and a range of 200, the
    // content's lower edge belongs at -100.
    float wantedMin = v.min()[axis] - std::clamp(value[axis], 0.0f, 1.0f) * range;
    delta[axis] = wantedMin - c.min()[axis];
  }
  MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  if (!content) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  UIRect c, v;
  Bounds(c, v);
  // Clamp so the content never leaves a gap inside the view.
  for (int axis = 0; axis < 2; ++axis) {
    float range = c.size()[axis] - v.size()[axis];
    float minNow = c.min()[axis];
    float lowest = range > 0 ? v.min()[axis] - range : v.max()[axis] - c.size()[axis];
    float highest = range > 0 ? v.min()[axis] : v.max()[axis] - c.size()[axis];
    // For content 300 tall in a view from 0 to 100, the lower edge may lie between -200 and 0.
    // From -150, a delta of -80 is cut to -50.
    float target = std::clamp(minNow + delta[axis], lowest, highest);
    delta[axis] = target - minNow;
  }
  // A move that the limits cancel out writes nothing and raises no event.
  if (delta == glm::vec2(0.0f)) return;
  // Viewport units to the content parent's units.
  glm::vec3 a = view()->transform().TransformPoint(glm::vec3(0.0f));
  // Two points are converted and subtracted, so the transforms' translation cancels and only scale
  // and rotation act on the delta.
  glm::vec3 b = view()->transform().TransformPoint(glm::vec3(delta, 0.0f));
  Transform* parent = content->transform().parent();
  glm::vec2 local = parent ? glm::vec2(parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a))
                           : glm::vec2(b - a);
  content->SetAnchoredPosition(content->anchoredPosition() + local);
  onValueChanged.Invoke(normalizedPosition());
}

// Turns pointer pixels into view units: at a world scale of 2, a drag of 10 pixels moves the
// content by 5. A zero scale falls back to 1 to avoid the division.
float ScrollRect::UnitsPerPixel() {
  glm::vec3 s = view()->transform().lossyScale();
  return s.x != 0 ? 1.0f / s.x : 1.0f;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !content) return;
  dragStartPointer_ = eventData.position;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !content) return;
  // Each event adds its own movement, so a drag held against a limit turns back at once when the
  // pointer reverses.
  MoveContent(eventData.delta * UnitsPerPixel());
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!content) return;
  // For a sideways view, a wheel step of 1 up becomes x = -1, which the sign flip below turns into
  // a move of the content to the right.
  glm::vec2 d = eventData.scrollDelta;
  // A wheel scrolls vertically; a view that only scrolls sideways takes it sideways.
  if (!vertical && horizontal && d.x == 0) d.x = -d.y, d.y = 0;
  // Wheel up shows what is above: the content moves down.
  MoveContent(glm::vec2(-d.x, -d.y) * scrollSensitivity);
}

}  // namespace engine::ui
