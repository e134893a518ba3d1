/*
 * Turns the points into a triangle ribbon, two vertices per point, and queues it as one draw item.
 * Collect brings the points to world space, measures the length along them, then offsets each one
 * sideways by half the width. The queued item shares the mesh, so the next Collect overwrites what
 * it holds.
 */
#include "engine/render/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

LineRenderer::LineRenderer() : ribbon_(std::make_shared<Mesh>()) {}

void LineRenderer::SetPosition(size_t index, const glm::vec3& point) {
  // A gap is filled with the new point: setting index 3 when one point exists makes 1, 2 and 3
  // equal.
  if (index >= positions.size()) positions.resize(index + 1, point);
  positions[index] = point;
}

void LineRenderer::Collect(const RenderContext& context, std::vector<DrawItem>& out) const {
  if (positions.size() < 2) return;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  std::vector<glm::vec3> points;
  points.reserve(positions.size() + 1);
  for (const glm::vec3& p : positions) points.push_back(useWorldSpace ? p : glm::vec3(toWorld * glm::vec4(p, 1.0f)));
  if (loop) points.push_back(points.front());

  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
  // If all points coincide the length is 0; dividing by 1 instead keeps t at 0.
  const float total = along.back() > 0.0f ? along.back() : 1.0f;
  const glm::vec3 planeNormal = glm::normalize(transform().TransformDirection(glm::vec3(0, 0, 1)));

  Mesh& mesh = *ribbon_;
  mesh.vertices.clear();
  mesh.indices.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    glm::vec3 dir = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
    // Inner points take the direction between their neighbours, so both segments meet in one
    // shared vertex pair.
    if (i > 0 && i + 1 < points.size()) dir = points[i + 1] - points[i - 1];
    if (glm::length(dir) < 1e-6f) dir = glm::vec3(1, 0, 0);
    glm::vec3 facing = alignment == LineAlignment::View ? points[i] - context.cameraPosition : planeNormal;
    glm::vec3 side = glm::cross(dir, facing);
    // The cross product vanishes where the line runs along the view direction, and normalizing it
    // would give NaN.
    if (glm::length(side) < 1e-6f) side = glm::cross(dir, glm::vec3(0, 1, 0));
    if (glm::length(side) < 1e-6f) side = glm::vec3(1, 0, 0);
    side = glm::normalize(side);
    float t = along[i] / total;
    float half = 0.5f * glm::mix(startWidth, endWidth, t);
    float u = textureTiling > 0.0f ? along[i] * textureTiling : t;
    // The colour gradient rides in the normal slot; the unlit shader reads it as a per-vertex tint.
    glm::vec3 colour = glm::vec3(glm::mix(startColor, endColor, t));
    mesh.vertices.push_back({points[i] - side * half, colour, {u, 0.0f}});
    mesh.vertices.push_back({points[i] + side * half, colour, {u, 1.0f}});
    if (i > 0) {
      auto b = static_cast<uint32_t>(2 * i);
      // For i = 1, b is 2: triangles 0, 1, 3 and 0, 3, 2 join points 0 and 1.
      mesh.indices.insert(mesh.indices.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
    }
  }
  mesh.MarkChanged();

  DrawItem item;
  item.mesh = ribbon_;
  item.material = MaterialOr(SpriteRenderer::DefaultMaterial());
  // The normal slot has no room for alpha, so the whole line gets the mean: 1 to 0 draws at 0.5.
  item.tint = Color(1, 1, 1, glm::mix(startColor.a, endColor.a, 0.5f));
  item.normalIsColor = true;
  item.sortingOrder = sortingOrder;
  item.source = this;
  out.push_back(std::move(item));
}

}  // namespace engine
