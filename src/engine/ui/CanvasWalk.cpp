/*
 * Flattens a canvas branch into lists that can be walked in drawing order. Build refills them
 * through Add, which goes down depth first and records each enabled graphic with its group node
 * and clip set; ForEach then has StateOf work out the node states before it visits the entries.
 * The lists hold bare pointers, so they stand only while the branch keeps the restructuring stamp
 * Build took.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

GameObject* detail::WalkRoot(Canvas& canvas) { return canvas.isActiveAndEnabled() ? canvas.gameObject() : nullptr; }

CanvasWalkPlan& detail::WalkPlanOf(Canvas& canvas) { return canvas.walkPlan(); }

std::vector<WalkedGraphic> WalkCanvas(Canvas& canvas) {
  std::vector<WalkedGraphic> out;
  ForEachWalkedGraphic(canvas, [&out](Graphic* graphic, const GroupState& group, const std::vector<RectMask2D*>& masks,
                                      bool hidden) { out.push_back({graphic, group, masks, hidden}); });
  return out;
}

void CanvasWalkPlan::Build(GameObject& root) {
  groups_.clear();
  nodes_.clear();
  entries_.clear();
  clipSets_.assign(1, {});
  std::vector<RectMask2D*> clips;
  Add(root, -1, clips);
  restructured_ = root.transform().branchRestructured();
  built_ = true;
}

// As detail::WalkObject, keeping what it meets instead of visiting it.
void CanvasWalkPlan::Add(GameObject& object, int node, std::vector<RectMask2D*>& clips) {
  if (!object.activeSelf() || object.IsDestroyRequested()) return;
  const uint32_t first = static_cast<uint32_t>(groups_.size());
  object.ForEachComponent<CanvasGroup>([&](CanvasGroup* group) { groups_.push_back(group); });
  if (groups_.size() > first) {
    nodes_.push_back({node, first, static_cast<uint32_t>(groups_.size()) - first});
    node = static_cast<int>(nodes_.size()) - 1;
  }
  Mask* mask = object.GetComponent<Mask>();
  // Taken before this object's own clipper is pushed, so a clipper cuts its children but not the
  // graphics beside it.
  const uint32_t clipSet = static_cast<uint32_t>(clipSets_.size()) - 1;
  object.ForEachComponent<Graphic>([&](Graphic* graphic) {
    if (graphic->enabled()) entries_.push_back({graphic, node, clipSet, mask});
  });
  RectMask2D* clipper = object.GetComponent<RectMask2D>();
  const bool pushed = clipper && clipper->enabled();
  if (pushed) {
    clips.push_back(clipper);
    clipSets_.push_back(clips);
  }
  for (Transform* child : object.transform().children()) Add(*child->gameObject(), node, clips);
  // The outer clips are added again because the last set is the one in force: around one clipper A
  // the sets run {}, {A}, {}.
  if (pushed) {
    clips.pop_back();
    clipSets_.push_back(clips);
  }
}

GroupState CanvasWalkPlan::StateOf(const GroupNode& node) const {
  bool stopParents = false;
  for (uint32_t i = node.first; i < node.first + node.count; ++i)
    if (groups_[i]->enabled() && groups_[i]->ignoreParentGroups) stopParents = true;
  // Add pushes a parent node before its children, so going through nodes_ by index finds the
  // parent's state ready.
  GroupState own = stopParents || node.parent < 0 ? GroupState{} : states_[static_cast<size_t>(node.parent)];
  for (uint32_t i = node.first; i < node.first + node.count; ++i) {
    const CanvasGroup* group = groups_[i];
    if (!group->enabled()) continue;
    own.alpha *= group->alpha();
    own.interactable = own.interactable && group->interactable;
    own.blocksRaycasts = own.blocksRaycasts && group->blocksRaycasts;
  }
  return own;
}

}  // namespace engine::ui
