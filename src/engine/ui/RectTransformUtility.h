// Screen points against canvas rectangles. An overlay canvas needs no camera
// (its world positions are pixels); screen-camera and world canvases pass the
// camera that sees them, and the point is found where the camera's ray meets the
// rectangle's plane.
#pragma once
#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
 public:
  // False when the ray runs parallel to the rectangle.
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, const glm::vec2& screenPoint, const Camera* camera,
                                                 glm::vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, const glm::vec2& screenPoint, const Camera* camera,
                                                 glm::vec3& worldPoint);
  static bool RectangleContainsScreenPoint(RectTransform* rect, const glm::vec2& screenPoint,
                                           const Camera* camera = nullptr);
  static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

}  // namespace engine::ui
