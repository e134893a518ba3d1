#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneChanges.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool Live(GameObject* object) { return object->activeSelf() && !object->IsDestroyRequested(); }

bool Same(const UIRect& a, const UIRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// A visit reads only its branch (what the branch's objects and components
// hold; fitting not even where they stand) and its parent's rectangle. When the last visit changed nothing, and
// neither has changed since it began, this visit would change nothing either:
// passing over it gives what visiting gives. A visit that changed something
// in its branch leaves it newer than the visit's start, so it is visited again.
// Fitting sizes goes deepest first, then placing from the top down.
void LayoutRebuilder::Fit(RectTransform* rect, const UIRect& parent, bool all) {
  GameObject* object = rect->gameObject();
  if (!Live(object)) return;
  RectTransform::LayoutSeen& seen = rect->fitSeen_;
  // Sizes never read where things stand: a branch whose objects only moved fits as before.
  if (!all && seen.visited && rect->transform().branchReshaped() <= seen.changes && Same(seen.parent, parent)) return;
  const uint64_t start = SceneChanges::count;
  const UIRect own = rect->rect();
  // A child not reshaped since the last visit began, fitted in the same
  // rectangle, would pass over itself: it is not asked.
  const bool sameRoom = !all && seen.visited && Same(seen.own, own);
  const uint64_t lastVisit = seen.changes;
  for (Transform* child : object->transform().children()) {
    if (sameRoom && child->branchReshaped() <= lastVisit) continue;
    if (auto* r = child->gameObject()->GetComponent<RectTransform>()) Fit(r, own, all);
  }
  object->ForEachComponent<ContentSizeFitter>([](ContentSizeFitter* fitter) {
    if (fitter->enabled()) fitter->SetLayout();
  });
  seen = {true, start, parent, own};
}

void LayoutRebuilder::Place(RectTransform* rect, const UIRect& parent, bool all) {
  GameObject* object = rect->gameObject();
  if (!Live(object)) return;
  RectTransform::LayoutSeen& seen = rect->placeSeen_;
  if (!all && seen.visited && rect->transform().branchChanged() <= seen.changes && Same(seen.parent, parent)) return;
  // Groups place the children by this element's size and theirs, never by where
  // this element stands: one that only moved itself keeps its children's places.
  const bool unshaped = !all && seen.visited && rect->transform().branchReshaped() <= seen.changes && Same(seen.parent, parent);
  // In a branch without groups whose parts only moved, nothing is placed: each
  // part stands where it was moved, and takes its anchored position from there
  // when that is asked (RectTransform::Sync). A part made, destroyed, switched
  // or resized reshapes the branch.
  if (unshaped && !seen.groups) return;
  const uint64_t start = SceneChanges::count;
  bool settled = unshaped;
  for (Transform* child : object->transform().children())
    if (!settled) break;
    else if (child->branchChanged() > seen.changes) settled = false;
  rect->Sync();
  bool groups = false;
  object->ForEachComponent<LayoutGroup>([&](LayoutGroup* group) {
    if (!group->enabled()) return;
    groups = true;
    if (!settled) group->SetLayout();
  });
  const UIRect own = rect->rect();
  // A child whose branch has not changed since the last visit began, placed in
  // the same rectangle, was left by that visit as this one would leave it.
  const bool sameRoom = !all && seen.visited && Same(seen.own, own);
  const uint64_t lastVisit = seen.changes;
  for (Transform* child : object->transform().children()) {
    const bool visit = !sameRoom || child->branchChanged() > lastVisit;
    if (!visit && groups) continue;  // nothing to place, and nothing to learn of its groups
    auto* r = child->gameObject()->GetComponent<RectTransform>();
    if (!r) continue;
    if (visit) Place(r, own, all);
    // A part switched off counts again once it is switched on, which reshapes this branch.
    if (!groups && Live(child->gameObject())) groups = !r->placeSeen_.visited || r->placeSeen_.groups;
  }
  seen = {true, start, parent, own, groups};
}

namespace {

LayoutGroup* FirstEnabledGroup(GameObject* object) {
  for (auto& component : object->components())
    if (!component->IsDestroyRequested())
      if (auto* group = ComponentCast<LayoutGroup>(component.get()); group && group->enabled()) return group;
  return nullptr;
}

// The largest preferred size of the object's enabled graphics; false when it has none.
bool GraphicsPreferredSize(GameObject* object, glm::vec2& size) {
  bool any = false;
  object->ForEachComponent<Graphic>([&](Graphic* graphic) {
    if (!graphic->enabled()) return;
    size = glm::max(size, graphic->PreferredSize());
    any = true;
  });
  return any;
}

}  // namespace

namespace {
// Moves on with every rebuild of a whole tree, which reads the plain fields that count no change.
uint64_t treeRebuilds = 0;
}  // namespace

// What an element would like follows from its branch and its own size: with
// neither reshaped nor resized since it was last asked, it is as it was then.
glm::vec2 PreferredSizeOf(RectTransform* rect) {
  RectTransform::PreferredSeen& seen = rect->preferredSeen_;
  const glm::vec2 own = rect->size();
  if (seen.known && seen.rebuild == treeRebuilds && rect->transform().branchReshaped() <= seen.changes &&
      seen.size == own)
    return seen.preferred;
  const uint64_t start = SceneChanges::count;
  GameObject* object = rect->gameObject();
  glm::vec2 preferred(0.0f);
  if (LayoutGroup* group = FirstEnabledGroup(object)) preferred = group->PreferredSize();
  else if (!GraphicsPreferredSize(object, preferred)) preferred = own;
  seen = {true, start, treeRebuilds, own, preferred};
  return preferred;
}

namespace {
UIRect ParentRectOf(RectTransform* rect) {
  RectTransform* parent = rect->parentRect();
  return parent ? parent->rect() : UIRect{};
}
}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
  if (!root) return;
  ++treeRebuilds;
  Fit(root, ParentRectOf(root), true);
  Place(root, ParentRectOf(root), true);
}

void LayoutRebuilder::RebuildChanged(RectTransform* root) {
  if (!root) return;
  Fit(root, ParentRectOf(root), false);
  Place(root, ParentRectOf(root), false);
}

void ContentSizeFitter::SetLayout() {
  RectTransform* rect = EnsureRect(gameObject());
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  // A fitter sizes from the element's own content, never from its rectangle.
  glm::vec2 preferred(0.0f);
  if (LayoutGroup* group = FirstEnabledGroup(gameObject())) preferred = group->PreferredSize();
  else GraphicsPreferredSize(gameObject(), preferred);
  if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(0, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace engine::ui
