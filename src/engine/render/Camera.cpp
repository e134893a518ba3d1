/*
 * Keeps a registry of the cameras in existence, picks the output camera from it and converts
 * between world and screen points. The conversions share CurrentViewProjection, which rebuilds the
 * projection when a lens value or the pixel size differs, the combined matrix when that happened
 * or the transform's stamp moved, and the inverse only on request.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// Made before the program starts, so that asking for it needs no first-use check.
constinit std::vector<Camera*> theRegistry;
std::vector<Camera*>& Registry() { return theRegistry; }
}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* camera : Registry()) {
    if (!camera->isActiveAndEnabled() || camera->IsDestroyRequested() || camera->targetTexture) continue;
    if (camera->gameObject()->tag() == kMainTag) return camera;
    // Only a fallback: the search goes on, so an untagged camera registered earlier does not win
    // over a tagged one.
    if (!first) first = camera;
  }
  return first;
}

glm::ivec2 Camera::pixelSize() const {
  if (targetTexture) return glm::ivec2(targetTexture->width(), targetTexture->height());
  // At least one pixel each way, so that aspect() does not divide by zero while the screen has no
  // size.
  return glm::max(Input::ScreenSize(), glm::ivec2(1));
}

float Camera::aspect() const {
  glm::vec2 size = pixelSize();
  return size.x / size.y;
}

namespace {
// The view of a camera standing there turned so.
glm::mat4 ViewFrom(const glm::vec3& position, const glm::quat& rotation) {
  // Our +Z is forward; GL looks down -Z, so flip it after removing position and rotation.
  glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}
}  // namespace

glm::mat4 Camera::viewMatrix() const { return ViewFrom(transform().position(), transform().rotation()); }

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

// The reference is writable because ScreenPointToRay stores its last ray in it.
Camera::ViewProjection& Camera::CurrentViewProjection(bool inverse) const {
  Lens& lens = lens_;
  ViewProjection& v = viewProjection_;
  const glm::ivec2 pixels = pixelSize();
  if (!lens.made || lens.fieldOfView != fieldOfView || lens.nearClipPlane != nearClipPlane ||
      lens.farClipPlane != farClipPlane || lens.orthographicSize != orthographicSize ||
      lens.orthographic != orthographic || lens.pixels != pixels) {
    lens.fieldOfView = fieldOfView;
    lens.nearClipPlane = nearClipPlane;
    lens.farClipPlane = farClipPlane;
    lens.orthographicSize = orthographicSize;
    lens.orthographic = orthographic;
    lens.pixels = pixels;
    lens.projection = projectionMatrix();
    lens.made = true;
    // The matrix contains the projection, so a new lens forces the next step even when the camera
    // has not moved.
    v.made = false;
  }
  const uint64_t stamp = transform().placeChanged();
  if (!v.made || v.placeStamp != stamp) {
    v.placeStamp = stamp;
    const glm::quat rotation = transform().rotation();
    v.position = transform().position();
    v.forward = rotation * glm::vec3(0, 0, 1);
    v.matrix = lens.projection * ViewFrom(v.position, rotation);
    v.made = true;
    // The inverse and the kept ray belong to the old matrix; a flag left set would give rays from
    // the earlier view.
    v.inverted = false;
    v.hasRay = false;
  }
  if (inverse && !v.inverted) {
    v.inverse = glm::inverse(v.matrix);
    v.inverted = true;
  }
  return v;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const ViewProjection& v = CurrentViewProjection(false);
  glm::vec4 clip = v.matrix * glm::vec4(world, 1.0f);
  float depth = glm::dot(world - v.position, v.forward);
  // In perspective a point level with the camera has w near 0 and no place on the screen; it gets
  // pixel (0, 0) and keeps its depth.
  if (std::abs(clip.w) < 1e-7f) return glm::vec3(0.0f, 0.0f, depth);
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  glm::vec2 size = lens_.pixels;
  // From -1..1 to pixels: 0.5 on a view 800 wide gives (0.5 + 1) * 0.5 * 800 = 600.
  return glm::vec3((ndc + 1.0f) * 0.5f * size, depth);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  Ray ray = ScreenPointToRay(glm::vec2(screen));
  // An orthographic ray starts on the near plane, so with the plane at 0.3 a depth of 5 goes 4.7
  // along it.
  if (orthographic) return ray.origin + ray.direction * (screen.z - nearClipPlane);
  // The ray leaves the camera's position; z counts along forward, not along the ray.
  float cosine = glm::dot(ray.direction, transform().forward());
  // At a cosine of 0.8 a depth of 4 needs 5 along the ray. The floor keeps the divisor above zero.
  return transform().position() + ray.direction * (screen.z / std::max(cosine, 1e-6f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  ViewProjection& v = CurrentViewProjection(true);
  if (v.hasRay && v.rayPoint == screen) return v.ray;
  glm::vec2 size = lens_.pixels;
  glm::vec2 ndc = screen / size * 2.0f - 1.0f;
  const glm::mat4& inverse = v.inverse;
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // Dividing by w turns the unprojected points back into world positions.
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
  glm::vec3 origin = orthographic ? a : v.position;
  v.ray = Ray(origin, b - a);
  v.rayPoint = screen;
  v.hasRay = true;
  return v.ray;
}

}  // namespace engine
