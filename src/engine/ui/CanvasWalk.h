// One walk over a canvas in drawing order, shared by drawing and by the pointer
// ray cast so the two always agree on what is on top: every enabled graphic on an
// active object, with the alpha and raycast blocking of the canvas groups above it
// and the masks that clip it.
#pragma once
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
}  // namespace detail

// The walk of WalkCanvas without gathering it: visit(graphic, group, masks,
// hidden) for each entry in the same order, the masks valid only during the call.
template <class Visit>
void ForEachWalkedGraphic(Canvas& canvas, Visit&& visit) {
  GameObject* root = detail::WalkRoot(canvas);
  if (!root) return;
  std::vector<RectMask2D*> masks;
  detail::WalkObject(*root, GroupState{}, masks, visit);
}

}  // namespace engine::ui
