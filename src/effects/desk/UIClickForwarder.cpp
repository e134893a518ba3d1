/*
 * Maps the mouse to a point on the interface and plays the part of an event system there. OnUpdate
 * gets the point from InterfacePoint, ray casts the canvas, settles the hover and then delivers a
 * click. lastHoveredObject is the state carried between frames, and ForgetHovered is the way its
 * exit is sent, whether the pointer changes target, slides off the screen or the computer is left.
 */
#include "effects/desk/UIClickForwarder.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Game::Desk {

using engine::ui::EventSystem;

// Works in the box's own space, so the screen may be moved or turned freely; depth is ignored. On
// a box 2 wide, a hit 0.5 right of its centre gives 0.5 / 2 + 0.5 = 0.75. The hit must come from a
// successful ray cast, as its collider is read untested.
glm::vec2 UIClickForwarder::TextureCoordinate(const engine::RaycastHit& hit) {
  const engine::BoxCollider* box = hit.collider;
  const glm::vec3 local = hit.transform()->InverseTransformPoint(hit.point) - box->center;
  // A flat or negative side counts as 1, which avoids dividing by zero.
  const glm::vec2 size(box->size.x > 0 ? box->size.x : 1.0f, box->size.y > 0 ? box->size.y : 1.0f);
  return glm::clamp(glm::vec2(local.x / size.x + 0.5f, local.y / size.y + 0.5f), glm::vec2(0.0f), glm::vec2(1.0f));
}

std::optional<glm::vec2> UIClickForwarder::InterfacePoint(const glm::vec2& mouse) const {
  engine::Camera* camera = mainCamera.Get();
  engine::Camera* screen = uiCamera.Get();
  if (!camera || !screen) return std::nullopt;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(mouse), hit, MaxDistance,
                                engine::LayerMask::GetMask({ScreenLayer})))
    return std::nullopt;
  // With a texture 800 pixels wide, a coordinate of 0.75 becomes x = 600.
  return TextureCoordinate(hit) * glm::vec2(screen->pixelSize());
}

void UIClickForwarder::ForgetHovered() {
  // An object destroyed while hovered gets no exit; its reference is merely cleared.
  if (engine::GameObject* old = lastHoveredObject.Get()) {
    engine::ui::PointerEventData data;
    EventSystem::Execute<engine::ui::IPointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(data); });
  }
  lastHoveredObject.Reset();
}

void UIClickForwarder::OnUpdate() {
  const glm::vec2 mouse(engine::Input::mousePosition());
  const std::optional<glm::vec2> point = InterfacePoint(mouse);
  engine::ui::Canvas* canvas = raycaster.Get();
  // Off the screen or without a canvas there is nothing to hover, so the last object must get its
  // exit now or it would stay lit.
  if (!point || !canvas) {
    ForgetHovered();
    return;
  }
  // The pointer settles the layouts it casts against, as the event system does.
  engine::ui::Canvas::UpdateCanvasesIfChanged();
  const std::vector<engine::ui::RaycastResult> results = EventSystem::RaycastCanvas(*canvas, *point);
  engine::GameObject* target = results.empty() ? nullptr : results.front().gameObject;
  engine::ui::PointerEventData data;
  data.position = *point;
  // The old object's exit goes out before the new one's enter. Over empty interface the target is
  // null, and only the exit is sent.
  if (target != lastHoveredObject.Get()) {
    ForgetHovered();
    if (target) {
      data.pointerEnter = target;
      EventSystem::Execute<engine::ui::IPointerEnterHandler>(target, [&](auto& h) { h.OnPointerEnter(data); });
    }
    lastHoveredObject = target;
  }
  if (!engine::Input::GetMouseButtonDown(0)) return;
  // Each graphic gets its own copy of the event data, so pointerPress names the receiver and a
  // handler's changes do not reach the next one.
  for (const engine::ui::RaycastResult& result : results) {
    engine::ui::PointerEventData click = data;
    click.pointerPress = result.gameObject;
    EventSystem::Execute<engine::ui::IPointerClickHandler>(result.gameObject,
                                                           [&](auto& h) { h.OnPointerClick(click); });
  }
}

}  // namespace Game::Desk
