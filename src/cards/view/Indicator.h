// A straight targeting line in the world from a source anchor to a target
// anchor, or to the point of the desk under the mouse when it has no target.
// Two-step usages aim with it and battle skills draw move previews and cell
// outlines with it. It is a plain object over one instance of the line template
// "Indicator"; the owner updates it each frame it should follow its anchors and
// releases it when done (dropping it releases it too).
#pragma once
#include "engine/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

class Indicator {
 public:
  static constexpr const char* TemplatePath = "Indicator";
  // How far the mouse ray looks for the desk, and how far above it the line ends.
  static constexpr float MouseRayDistance = 10.0f;
  static constexpr float DeskLift = 0.02f;

  // Registers the line template: a dashed unlit line whose material tints by "_MainColor".
  static void RegisterTemplate();

  Indicator(float width, engine::Transform* parent);
  ~Indicator();
  Indicator(const Indicator&) = delete;
  Indicator& operator=(const Indicator&) = delete;

  engine::LineRenderer* lineRenderer() const { return lineRenderer_.Get(); }
  engine::Transform* sourcePoint() const;
  engine::Transform* targetPoint() const;
  void FixSourcePoint(engine::Transform* anchor);
  void FixTargetPoint(engine::Transform* anchor);

  void SetColor(const engine::Color& color);
  // Redraws from the source to the target (or the desk under the mouse); nothing without a source.
  void Update();
  void SetActive(bool IsActive);
  // Destroys the line's object and drops both anchors; harmless when repeated.
  void Release();

 private:
  engine::Ref<engine::LineRenderer> lineRenderer_;
  engine::Ref<engine::GameObject> source_;
  engine::Ref<engine::GameObject> target_;
};
