// Mouse input on the computer's screen, handed to the interface drawn into the
// screen's texture: the mouse ray from the desk camera meets the "Screen" layer
// within 100 units, the hit's texture coordinate times the interface camera's
// pixel size is the pointer on the interface, and the interface's canvas is ray
// cast there. The topmost graphic is hovered (enter and exit as it changes); a
// left click goes to every graphic under the point, in order.
#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class GameObject;
struct RaycastHit;
namespace ui {
class Canvas;
class EventSystem;
}  // namespace ui
}  // namespace engine

namespace Game::Desk {

class UIClickForwarder : public engine::Behaviour {
 public:
  static constexpr float MaxDistance = 100.0f;
  static constexpr const char* ScreenLayer = "Screen";

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::GameObject> uiRoot;
  // The interface's canvas, ray cast at the pointer.
  engine::Ref<engine::ui::Canvas> raycaster;
  engine::Ref<engine::ui::EventSystem> eventSystem;
  engine::Ref<engine::GameObject> lastHoveredObject;

  // Called by the computer once a frame while it is entered.
  void OnUpdate();
  // Sends the hovered object pointer exit and forgets it.
  void ForgetHovered();
  // The pointer on the interface for a mouse position; none off the screen.
  std::optional<glm::vec2> InterfacePoint(const glm::vec2& mouse) const;

  static glm::vec2 TextureCoordinate(const engine::RaycastHit& hit);
};

}  // namespace Game::Desk
