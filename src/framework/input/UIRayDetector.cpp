#include "framework/input/UIRayDetector.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace Quillmoor {
namespace {
UIRayDetector::RaycastAll& EventSystemRaycast() {
  static UIRayDetector::RaycastAll raycast;
  return raycast;
}
}  // namespace

void UIRayDetector::SetEventSystemRaycast(RaycastAll raycast) { EventSystemRaycast() = std::move(raycast); }
bool UIRayDetector::HasEventSystem() { return static_cast<bool>(EventSystemRaycast()); }

void UIRayDetector::RaycastHoverDetect(const UIHoverEvent& OnEnter, const UIHoverEvent& OnExit) {
  pointerData.position = glm::vec2(engine::Input::mousePosition());
  engine::GameObject* found = nullptr;
  if (auto& raycast = EventSystemRaycast()) {
    std::vector<engine::GameObject*> results = raycast(pointerData);
    for (engine::GameObject* object : results) {
      if (object && layerMask.Contains(object->layer())) {
        found = object;
        break;
      }
    }
  }
  engine::GameObject* previous = currentHoveredObject.Get();
  if (found) {
    if (found == previous) return;
    if (previous && OnExit) OnExit(previous);
    currentHoveredObject = found;
    if (OnEnter) OnEnter(found);
    return;
  }
  if (previous && OnExit) OnExit(previous);
  currentHoveredObject.Reset();
}

void UIRayDetector::OnUIClick(const UIHoverEvent& clickEvent, int mouseButtonID, ClickType type) {
  engine::GameObject* hovered = currentHoveredObject.Get();
  if (!hovered || !clickEvent) return;
  bool edge = type == ClickType::ButtonDown ? engine::Input::GetMouseButtonDown(mouseButtonID)
                                            : engine::Input::GetMouseButtonUp(mouseButtonID);
  if (edge) clickEvent(hovered);
}

}  // namespace Quillmoor
