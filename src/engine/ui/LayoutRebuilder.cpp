#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool Live(GameObject* object) { return object->activeSelf() && !object->IsDestroyRequested(); }

void FitDeepestFirst(RectTransform* rect) {
  GameObject* object = rect->gameObject();
  if (!Live(object)) return;
  for (Transform* child : object->transform().children())
    if (auto* r = child->gameObject()->GetComponent<RectTransform>()) FitDeepestFirst(r);
  for (ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>())
    if (fitter->enabled()) fitter->SetLayout();
}

void PlaceTopDown(RectTransform* rect) {
  GameObject* object = rect->gameObject();
  if (!Live(object)) return;
  rect->Sync();
  for (LayoutGroup* group : object->GetComponents<LayoutGroup>())
    if (group->enabled()) group->SetLayout();
  for (Transform* child : object->transform().children())
    if (auto* r = child->gameObject()->GetComponent<RectTransform>()) PlaceTopDown(r);
}

}  // namespace

glm::vec2 PreferredSizeOf(RectTransform* rect) {
  GameObject* object = rect->gameObject();
  for (LayoutGroup* group : object->GetComponents<LayoutGroup>())
    if (group->enabled()) return group->PreferredSize();
  bool any = false;
  glm::vec2 size(0.0f);
  for (Graphic* graphic : object->GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    size = glm::max(size, graphic->PreferredSize());
    any = true;
  }
  return any ? size : rect->size();
}

void LayoutRebuilder::RebuildTree(RectTransform* root) {
  if (!root) return;
  FitDeepestFirst(root);
  PlaceTopDown(root);
}

void ContentSizeFitter::SetLayout() {
  RectTransform* rect = EnsureRect(gameObject());
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  // A fitter sizes from the element's own content, never from its rectangle.
  glm::vec2 preferred(0.0f);
  bool any = false;
  for (LayoutGroup* group : gameObject()->GetComponents<LayoutGroup>())
    if (group->enabled()) {
      preferred = group->PreferredSize();
      any = true;
      break;
    }
  if (!any)
    for (Graphic* graphic : gameObject()->GetComponents<Graphic>())
      if (graphic->enabled()) preferred = glm::max(preferred, graphic->PreferredSize());
  if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(0, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace engine::ui
