/*
 * Walks the canvas objects under the pointer in the order given, takes the first on the mask's
 * layers, and fires exit and enter when it differs from the remembered one. Clicks go to the
 * object the last hover step remembered. The query is one replaceable function shared by all
 * detectors.
 */
#include "framework/input/UIRayDetector.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace Quillmoor {
namespace {
// A static inside the function is built on first use, so a replacement can be set even during
// static initialisation.
UIRayDetector::RaycastAll& EventSystemRaycast() {
  static UIRayDetector::RaycastAll raycast;
  return raycast;
}

std::vector<engine::GameObject*> AskEventSystem(const UIRayDetector::PointerEventData& pointer) {
  std::vector<engine::GameObject*> objects;
  // An empty function tests false, so setting none falls through to the event system.
  if (auto& replaced = EventSystemRaycast()) return replaced(pointer);
  engine::ui::EventSystem* system = engine::ui::EventSystem::current();
  if (!system) return objects;
  for (const engine::ui::RaycastResult& result : system->Raycast(pointer.position))
    objects.push_back(result.gameObject);
  return objects;
}
}  // namespace

void UIRayDetector::SetEventSystemRaycast(RaycastAll raycast) { EventSystemRaycast() = std::move(raycast); }

void UIRayDetector::RaycastHoverDetect(const UIHoverEvent& OnEnter, const UIHoverEvent& OnExit) {
  pointerData.position = glm::vec2(engine::Input::mousePosition());
  engine::GameObject* found = nullptr;
  for (engine::GameObject* object : AskEventSystem(pointerData)) {
    // An object on another layer is skipped, not treated as a blocker, so it does not hide a match
    // beneath it.
    if (object && layerMask.Contains(object->layer())) {
      found = object;
      break;
    }
  }
  // An object destroyed while hovered reads as null, so it gets no exit callback.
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
