// A camera component: a perspective (or orthographic) view from its object's
// transform, looking along the object's +Z. It converts between world and screen
// (pixels, origin at the bottom left, z = distance along the view) and casts rays
// through screen points. Camera::main() is the output camera that virtual cameras drive.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  Color backgroundColor{0.08f, 0.10f, 0.08f, 1.0f};
  uint32_t cullingMask = 0xFFFFFFFFu;
  // A camera with a target texture draws only into it (each frame while it is
  // enabled, else when RenderPipeline::RenderCamera asks) and is never the
  // output camera.
  std::shared_ptr<RenderTexture> targetTexture;
  // Cameras tagged "MainCamera" are preferred as the output camera.
  static constexpr const char* kMainTag = "MainCamera";

  // The output camera: the first live camera tagged "MainCamera", else the first
  // live camera, never one with a target texture; none when there is none.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  // Pixel size of the view: the target texture's, else the screen's.
  glm::ivec2 pixelSize() const;
  float aspect() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // z is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const { return ScreenPointToRay(glm::vec2(screen)); }

 private:
  // The projection as of the lens and pixels it was made from, and the
  // projection times the view, its inverse and the last ray cast through it as
  // of where the camera stood besides: the hover casts and the interface that
  // follows the board ask for them every frame, the lens mostly as it was while
  // the camera moves.
  struct Lens {
    float fieldOfView = 0, nearClipPlane = 0, farClipPlane = 0, orthographicSize = 0;
    bool orthographic = false;
    glm::ivec2 pixels{0};
    bool made = false;
    glm::mat4 projection{1.0f};
  };
  struct ViewProjection {
    uint64_t placeStamp = 0;
    bool made = false, inverted = false, hasRay = false;
    glm::vec3 position{0.0f}, forward{0.0f, 0.0f, 1.0f};  // where the camera stood and looked
    glm::mat4 matrix{1.0f}, inverse{1.0f};
    glm::vec2 rayPoint{0.0f};
    Ray ray;
  };
  mutable Lens lens_;
  mutable ViewProjection viewProjection_;
  ViewProjection& CurrentViewProjection(bool inverse) const;
};

}  // namespace engine
