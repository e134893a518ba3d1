// What the event system tells a handler: the pointer's place and movement, the
// button, and which objects it entered, pressed and drags. RaycastResult is one
// graphic under a screen point; results come topmost first.
#pragma once
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // drawing index within its canvas; higher is on top
  float distance = 0;
  glm::vec2 screenPosition{0.0f};
  glm::vec3 worldPosition{0.0f};
  bool isValid() const { return gameObject != nullptr; }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 scrollDelta{0.0f};
  PointerButton button = PointerButton::Left;
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;
  GameObject* rawPointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  // A handler may mark it used; bubbling stops at the first handler anyway.
  bool used = false;
};

}  // namespace engine::ui
