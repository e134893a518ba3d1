// The fading ribbon behind a flying card copy: a canvas graphic that samples the
// copy's centre every few hundredths of a second (real time) and draws the
// points of the last moments as quads, narrowing as the copy shrinks and
// fading with age and with the copy's own fade. Released when the copy lands,
// it fades out and removes itself once its last point has expired.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Mesh;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace Game::UI {

class UIOverlayTrail : public engine::ui::Graphic {
 public:
  struct TrailPoint {
    glm::vec2 Position{0.0f};
    float Time = 0.0f;
    float Width = 0.0f;
    float Alpha = 1.0f;
  };
  // One corner of the ribbon as the mesh lists it.
  struct Vertex {
    glm::vec2 position{0.0f};
    engine::Color color;
  };

  std::vector<TrailPoint> points;
  engine::Ref<engine::ui::RectTransform> target;
  engine::Ref<engine::ui::CanvasGroup> targetCanvasGroup;
  float width = 16.0f;
  float lifetime = 0.22f;
  float sampleInterval = 0.02f;
  float sampleTimer = 0.0f;
  bool isRunning = false;
  bool releaseScheduled = false;
  engine::Ref<engine::ui::RectTransform> selfRect;
  float widthScaleBase = 1.0f;

  UIOverlayTrail();
  void Setup(engine::ui::RectTransform* targetRect, float trailWidth, float pointLifetime, float interval,
             const engine::Color& tint);
  void StopAndRelease();
  float GetScaledWidth() const;

  void LateUpdate() override;
  void Draw(engine::ui::UIDrawContext& context) override;
  bool HitLocal(const glm::vec2&) override { return false; }

  // The ribbon at real time `now`: four corners and two triangles per pair of
  // points (oldest first); pairs closer than 0.01 are skipped.
  static void BuildMesh(const std::vector<TrailPoint>& points, float now, float lifetime, const engine::Color& tint,
                        std::vector<Vertex>& vertices, std::vector<uint32_t>& triangles);
  // Larger world scale of x and y times the larger rectangle side; 1 without a rectangle.
  static float SizeMeasure(engine::ui::RectTransform* rect);

 private:
  static float Now();
  std::vector<std::shared_ptr<engine::Mesh>> segments_;
};

}  // namespace Game::UI
