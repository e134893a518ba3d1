/*
 * Converts screen points to points on a canvas rectangle and back. The local conversion and the
 * containment test both build on the world conversion, which brings the element and its ancestors
 * up to date before it reads their transforms. On failure the output point is left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, const glm::vec2& screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
  if (!rect) return false;
  rect->SyncChain();
  if (!camera) {
    // World units are taken as pixels here. Dropping the local z lays the point on the rectangle's
    // plane even if the element is tilted or set back.
    glm::vec3 local = rect->transform().InverseTransformPoint(glm::vec3(screenPoint, 0.0f));
    worldPoint = rect->transform().TransformPoint(glm::vec3(local.x, local.y, 0.0f));
    return true;
  }
  Ray ray = camera->ScreenPointToRay(screenPoint);
  glm::vec3 normal = rect->transform().rotation() * glm::vec3(0, 0, 1);
  glm::vec3 origin = rect->transform().position();
  float denom = glm::dot(normal, ray.direction);
  if (std::abs(denom) < 1e-6f) return false;
  // Distance along the ray to the plane through the element's position. A negative value means the
  // plane lies behind the ray's origin, which counts as a miss.
  float t = glm::dot(origin - ray.origin, normal) / denom;
  if (t < 0) return false;
  worldPoint = ray.GetPoint(t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, const glm::vec2& screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = glm::vec2(rect->transform().InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, const glm::vec2& screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  // Both the point and the rectangle are in local space, so rotation and scale need no extra
  // handling.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

}  // namespace engine::ui
