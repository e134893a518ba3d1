#include "engine/ui/CanvasWalk.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

void Walk(GameObject& object, GroupState group, std::vector<RectMask2D*>& masks, std::vector<WalkedGraphic>& out) {
  if (!object.activeSelf() || object.IsDestroyRequested()) return;
  bool stopParents = false;
  GroupState own = group;
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups) stopParents = true;
  }
  if (stopParents) own = GroupState{};
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    own.alpha *= g->alpha();
    own.interactable = own.interactable && g->interactable;
    own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts;
  }
  Mask* mask = object.GetComponent<Mask>();
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    out.push_back({graphic, own, masks, mask && mask->enabled() && !mask->showMaskGraphic});
  }
  RectMask2D* clipper = object.GetComponent<RectMask2D>();
  bool pushed = clipper && clipper->enabled();
  if (pushed) masks.push_back(clipper);
  for (Transform* child : object.transform().children()) Walk(*child->gameObject(), own, masks, out);
  if (pushed) masks.pop_back();
}

}  // namespace

std::vector<WalkedGraphic> WalkCanvas(Canvas& canvas) {
  std::vector<WalkedGraphic> out;
  if (!canvas.isActiveAndEnabled()) return out;
  std::vector<RectMask2D*> masks;
  Walk(*canvas.gameObject(), GroupState{}, masks, out);
  return out;
}

}  // namespace engine::ui
