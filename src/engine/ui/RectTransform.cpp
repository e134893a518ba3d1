/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a Transform
 * position. Position getters and setters run Sync first, which takes in a move made directly on
 * the Transform, and Apply then writes the position and remembers what it wrote. The rectangle and
 * the parent element are cached against the transform's place stamp, so a change of anchors, pivot
 * or size has to be noted or the old rectangle would be served.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace engine::ui {

RectTransform* EnsureRect(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rect = object->GetComponent<RectTransform>()) return rect;
  return object->AddComponent<RectTransform>();
}

// Both follow from this element and the ones above it: a new parent, a
// component made or destroyed above, and every setter note a change there.
RectTransform* RectTransform::parentRect() const {
  const uint64_t stamp = transform().placeChanged();
  // Null is a valid cached answer at the top of a canvas, so a separate flag tells whether the
  // cache was ever filled.
  if (hasParent_ && parentStamp_ == stamp) return parent_;
  Transform* parent = transform().parent();
  parent_ = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  parentStamp_ = stamp;
  hasParent_ = true;
  return parent_;
}

// The origin is the pivot. In a parent 400 wide, anchors 0 to 1 with a size delta of -20 give a
// width of 380, and a pivot of 0.5 puts x at -190. Without a parent element the size delta is the
// whole size.
UIRect RectTransform::rect() const {
  const uint64_t stamp = transform().placeChanged();
  if (hasRect_ && rectStamp_ == stamp) return rect_;
  glm::vec2 span(0.0f);
  if (RectTransform* parent = parentRect()) span = (anchorMax_ - anchorMin_) * parent->size();
  glm::vec2 s = span + sizeDelta_;
  rect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
  rectStamp_ = stamp;
  hasRect_ = true;
  return rect_;
}

glm::vec2 RectTransform::ReferencePoint() const {
  RectTransform* parent = parentRect();
  if (!parent) return glm::vec2(0.0f);
  UIRect pr = parent->rect();
  glm::vec2 lo = pr.min() + anchorMin_ * pr.size();
  glm::vec2 hi = pr.min() + anchorMax_ * pr.size();
  return lo + (hi - lo) * pivot_;
}

void RectTransform::Sync() {
  if (synced_ && syncedAt_ == transform().placeChanged()) return;
  glm::vec2 local(transform().localPosition());
  // A move is read back against the point the element stood by when it was
  // last placed: its parent may have resized since.
  if (!synced_ || local != lastLocal_) anchoredPosition_ = local - (synced_ ? lastReference_ : ReferencePoint());
  synced_ = true;
  Apply();
}

// Writes x and y from the anchored position and leaves z alone. The stamp is taken after the
// write, because the write itself may advance it and the next Sync would then repeat the work.
void RectTransform::Apply() {
  glm::vec3 local = transform().localPosition();
  lastReference_ = ReferencePoint();
  glm::vec2 placed = lastReference_ + anchoredPosition_;
  transform().SetLocalPosition({placed.x, placed.y, local.z});
  lastLocal_ = placed;
  synced_ = true;
  syncedAt_ = transform().placeChanged();
}

glm::vec2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

glm::vec3 RectTransform::anchoredPosition3D() {
  Sync();
  return {anchoredPosition_, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
  Sync();
  anchoredPosition_ = value;
  Apply();
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& value) {
  SetAnchoredPosition(glm::vec2(value));
  // Read again after the placement, so that writing z puts back the same x and y and is not
  // mistaken for an outside move.
  glm::vec3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, value.z});
}

void RectTransform::SetAnchorMin(const glm::vec2& value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(const glm::vec2& value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  // Must come before the anchors change: a first Sync measures the current position against the
  // old ones.
  Sync();
  if (anchorMin_ != min || anchorMax_ != max) NoteResize();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(const glm::vec2& value) {
  Sync();
  if (pivot_ != value) NoteResize();
  pivot_ = value;
  Apply();
}

glm::vec2 RectTransform::offsetMin() { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// The top-right offset is read before the size changes, since it depends on the size. With offsets
// -50 and 50 and pivot 0.5, a new minimum of -20 gives size delta 70 and anchored position 15,
// which keeps the maximum at 50.
void RectTransform::SetOffsetMin(const glm::vec2& value) {
  glm::vec2 max = offsetMax();
  SetSizeDelta(max - value);
  SetAnchoredPosition(value + sizeDelta_ * pivot_);
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
  glm::vec2 min = offsetMin();
  SetSizeDelta(value - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::StretchToParent() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta(glm::vec2(0.0f));
  SetAnchoredPosition(glm::vec2(0.0f));
}

// The axis is 0 for width and 1 for height. For a width of 300 under a parent 400 wide with
// anchors 0 to 1, the size delta becomes -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 span(0.0f);
  if (RectTransform* parent = parentRect()) span = (anchorMax_ - anchorMin_) * parent->size();
  glm::vec2 sizeDelta = sizeDelta_;
  sizeDelta[axis] = size - span[axis];
  SetSizeDelta(sizeDelta);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  UIRect r = rect();
  return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y + r.height, 0),
          glm::vec3(r.x + r.width, r.y, 0)};
}

void RectTransform::SyncChain() {
  if (RectTransform* parent = parentRect()) parent->SyncChain();
  Sync();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
  // Ancestors first, so a parent that resized has moved before we read the chain.
  SyncChain();
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = transform().TransformPoint(c);
  return corners;
}

}  // namespace engine::ui
