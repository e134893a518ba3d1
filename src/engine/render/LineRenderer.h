// Draws a polyline as a ribbon of quads: facing the camera (View) or lying in
// the object's XY plane (TransformZ), for targeting lines and dotted outlines.
// The ribbon is rebuilt each frame it is drawn, since the camera may have moved.
#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class LineAlignment { View, TransformZ };

class LineRenderer : public Renderer {
 public:
  LineRenderer();

  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  LineAlignment alignment = LineAlignment::View;
  // Texture repeats per world unit along the line (for dotted lines); 0 stretches it once.
  float textureTiling = 0.0f;

  size_t positionCount() const { return positions.size(); }
  void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
  void SetPosition(size_t index, const glm::vec3& point);
  void SetWidth(float width) { startWidth = endWidth = width; }

  void Collect(const RenderContext& context, std::vector<DrawItem>& out) const override;

 private:
  std::shared_ptr<Mesh> ribbon_;
};

}  // namespace engine
