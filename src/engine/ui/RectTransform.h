// The rectangle of a canvas element, kept beside the object's Transform. The
// rectangle is placed in its parent's rectangle by anchors (fractions of the
// parent), a pivot (fraction of itself), an anchored position (pivot relative to
// the anchors) and a size delta (size beyond the anchors' span). The Transform's
// local position stays the single truth for where the element is: moving the
// Transform directly (a tween, SetPosition) is read back as a new anchored
// position, while a parent that resizes keeps the anchored position.
#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/SceneChanges.h"

namespace engine::ui {

// x, y of the bottom-left corner, width, height.
struct UIRect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition();
  glm::vec3 anchoredPosition3D();
  // The anchored position is kept when anchors or pivot change, as in an editor.
  void SetAnchorMin(const glm::vec2& value);
  void SetAnchorMax(const glm::vec2& value);
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  void SetPivot(const glm::vec2& value);
  void SetSizeDelta(const glm::vec2& value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    NoteResize();
  }
  void SetAnchoredPosition(const glm::vec2& value);
  void SetAnchoredPosition3D(const glm::vec3& value);

  // Edges relative to the anchors: bottom-left and top-right.
  glm::vec2 offsetMin();
  glm::vec2 offsetMax();
  void SetOffsetMin(const glm::vec2& value);
  void SetOffsetMax(const glm::vec2& value);
  // Stretches over the parent: anchors 0..1, offsets 0.
  void StretchToParent();
  // Width or height with the current anchors (sizeDelta adjusted).
  void SetSizeWithCurrentAnchors(int axis, float size);

  // In local space, relative to the pivot. Kept until this element or one
  // above it changes (Transform::placeChanged).
  UIRect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<glm::vec3, 4> GetWorldCorners();
  std::array<glm::vec3, 4> GetLocalCorners() const;

  // The parent element, or none at the top of a canvas.
  RectTransform* parentRect() const;
  // Re-places the Transform after a parent resized or the Transform was moved.
  void Sync();
  // Sync on this element and every one above it, the top first.
  void SyncChain();

 private:
  friend class LayoutRebuilder;
  glm::vec2 ReferencePoint() const;
  void Apply();

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
  glm::vec2 anchoredPosition_{0.0f};
  // What Apply last wrote, to tell an outside move from a parent change, and the
  // point in the parent it placed the element by.
  glm::vec2 lastLocal_{0.0f}, lastReference_{0.0f};
  bool synced_ = false;
  // The place stamp right after the last Sync: with nothing changed since, a
  // Sync would find what it left.
  uint64_t syncedAt_ = 0;
  // The rectangle and the parent element as of the place stamp they were found at.
  mutable bool hasRect_ = false, hasParent_ = false;
  mutable uint64_t rectStamp_ = 0, parentStamp_ = 0;
  mutable UIRect rect_{};
  mutable RectTransform* parent_ = nullptr;
  // What the last layout pass over this element's branch started from (LayoutRebuilder).
  struct LayoutSeen {
    bool visited = false;
    uint64_t changes = 0;  // the change count when the visit began
    UIRect parent{};       // the parent's rectangle then
    UIRect own{};          // this element's rectangle its children were placed or fitted in
    bool groups = true;    // whether a live layout group stood in the branch (placing only)
  };
  LayoutSeen fitSeen_, placeSeen_;
  // The preferred size last found (PreferredSizeOf), the change count when it
  // was asked, the element's own size then and the rebuild of the whole tree it
  // was found in.
  struct PreferredSeen {
    bool known = false;
    uint64_t changes = 0;
    uint64_t rebuild = 0;
    glm::vec2 size{0.0f};
    glm::vec2 preferred{0.0f};
  };
  PreferredSeen preferredSeen_;
  friend glm::vec2 PreferredSizeOf(RectTransform* rect);
};

// The element's rectangle of an object; added when missing.
RectTransform* EnsureRect(GameObject* object);

}  // namespace engine::ui
