// One walk over a canvas in drawing order, shared by drawing and by the pointer
// ray cast so the two always agree on what is on top: every enabled graphic on an
// active object, with the alpha and raycast blocking of the canvas groups above it
// and the masks that clip it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

class Canvas;

struct WalkedGraphic {
  Graphic* graphic = nullptr;
  GroupState group;
  std::vector<RectMask2D*> masks;  // outermost first
  bool hidden = false;             // a Mask that does not show its own graphic
};

std::vector<WalkedGraphic> WalkCanvas(Canvas& canvas);

// The walk of one branch as it stood at its latest restructuring
// (Transform::branchRestructured): which objects are live, which graphics,
// groups and clips are on them and switched on follow only from changes that
// restructure the branch. What moves, fades or is a plain flag (a group's alpha and
// switches, a mask's showing of its own graphic) is read afresh at each walk.
class CanvasWalkPlan {
 public:
  // visit(graphic, group, masks, hidden) for each graphic the walk of `root` meets, in its order.
  template <class Visit>
  void ForEach(GameObject& root, Visit& visit);

 private:
  // The canvas groups on one object, and the nearest such object above it (-1 for none).
  struct GroupNode {
    int parent = -1;
    uint32_t first = 0, count = 0;
  };
  struct Entry {
    Graphic* graphic = nullptr;
    int node = -1;
    uint32_t clips = 0;  // into clipSets_
    Mask* mask = nullptr;
  };
  void Build(GameObject& root);
  void Add(GameObject& object, int node, std::vector<RectMask2D*>& clips);
  GroupState StateOf(const GroupNode& node) const;

  bool built_ = false;
  bool walking_ = false;
  uint64_t restructured_ = 0;
  std::vector<CanvasGroup*> groups_;
  std::vector<GroupNode> nodes_;
  std::vector<Entry> entries_;
  std::vector<std::vector<RectMask2D*>> clipSets_;  // the first is empty
  std::vector<GroupState> states_;                  // of nodes_, during a walk
};

namespace detail {
template <class Visit>
void WalkObject(GameObject& object, GroupState group, std::vector<RectMask2D*>& masks, Visit& visit) {
  if (!object.activeSelf() || object.IsDestroyRequested()) return;
  bool stopParents = false;
  object.ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
    if (g->enabled() && g->ignoreParentGroups) stopParents = true;
  });
  GroupState own = stopParents ? GroupState{} : group;
  object.ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
    if (!g->enabled()) return;
    own.alpha *= g->alpha();
    own.interactable = own.interactable && g->interactable;
    own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts;
  });
  Mask* mask = object.GetComponent<Mask>();
  const bool hidden = mask && mask->enabled() && !mask->showMaskGraphic;
  object.ForEachComponent<Graphic>([&](Graphic* graphic) {
    if (graphic->enabled()) visit(graphic, own, static_cast<const std::vector<RectMask2D*>&>(masks), hidden);
  });
  RectMask2D* clipper = object.GetComponent<RectMask2D>();
  const bool pushed = clipper && clipper->enabled();
  if (pushed) masks.push_back(clipper);
  for (Transform* child : object.transform().children()) WalkObject(*child->gameObject(), own, masks, visit);
  if (pushed) masks.pop_back();
}
// The canvas's object, or none when the canvas is off.
GameObject* WalkRoot(Canvas& canvas);
CanvasWalkPlan& WalkPlanOf(Canvas& canvas);
}  // namespace detail

template <class Visit>
void CanvasWalkPlan::ForEach(GameObject& root, Visit& visit) {
  if (walking_) {
    // A visit that walks the same branch again walks it afresh.
    std::vector<RectMask2D*> masks;
    detail::WalkObject(root, GroupState{}, masks, visit);
    return;
  }
  if (!built_ || root.transform().branchRestructured() != restructured_) Build(root);
  struct Walking {
    bool& flag;
    explicit Walking(bool& f) : flag(f) { flag = true; }
    ~Walking() { flag = false; }
  } walking(walking_);
  states_.resize(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) states_[i] = StateOf(nodes_[i]);
  const GroupState none;
  for (const Entry& entry : entries_) {
    if (!entry.graphic->enabled()) continue;
    const bool hidden = entry.mask && entry.mask->enabled() && !entry.mask->showMaskGraphic;
    visit(entry.graphic, entry.node < 0 ? none : states_[static_cast<size_t>(entry.node)],
          static_cast<const std::vector<RectMask2D*>&>(clipSets_[entry.clips]), hidden);
  }
}

// The walk of WalkCanvas without gathering it: visit(graphic, group, masks,
// hidden) for each entry in the same order, the masks valid only during the call.
template <class Visit>
void ForEachWalkedGraphic(Canvas& canvas, Visit&& visit) {
  GameObject* root = detail::WalkRoot(canvas);
  if (!root) return;
  detail::WalkPlanOf(canvas).ForEach(*root, visit);
}

}  // namespace engine::ui
