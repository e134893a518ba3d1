/*
 * Records where a moving rectangle has been and draws the path as a chain of coloured quads. Setup
 * binds the target and measures its starting size. From then on LateUpdate appends samples and
 * drops expired ones, while Draw rebuilds the geometry from whatever points remain. Sampling,
 * expiry and fading share one unscaled clock, so a change of time scale does not affect them.
 * After StopAndRelease no samples are added, and the object is destroyed once the list is empty.
 */
#include "ui/UIOverlayTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace Game::UI {

UIOverlayTrail::UIOverlayTrail() {
  // With the default lifetime of 0.22 and interval of 0.02 about 11 points are alive at once, so
  // the list normally never reallocates.
  points.reserve(32);
  raycastTarget = false;
}

float UIOverlayTrail::Now() { return static_cast<float>(engine::Time::unscaledTime); }

float UIOverlayTrail::SizeMeasure(engine::ui::RectTransform* rect) {
  if (!rect) return 1.0f;
  const glm::vec3 scale = rect->transform().lossyScale();
  const glm::vec2 size = rect->size();
  // The floor keeps the result usable as a divisor in GetScaledWidth even when the rectangle is
  // scaled to zero. A 200 by 300 rectangle at scale 0.5 measures 150.
  return std::max(0.001f, std::max(std::abs(scale.x), std::abs(scale.y)) * std::max(size.x, size.y));
}

void UIOverlayTrail::Setup(engine::ui::RectTransform* targetRect, float trailWidth, float pointLifetime, float interval,
                           const engine::Color& tint) {
  target = targetRect;
  targetCanvasGroup = targetRect ? targetRect->gameObject()->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  sampleInterval = std::max(0.005f, interval);
  // BuildMesh divides by the lifetime, so it must stay above zero.
  lifetime = std::max(0.01f, pointLifetime);
  width = std::max(1.0f, trailWidth);
  SetColor(tint);
  raycastTarget = false;
  points.clear();
  isRunning = true;
  releaseScheduled = false;
  sampleTimer = 0.0f;
  // Later widths are relative to the size at this moment, so the target should already have its
  // starting scale here.
  widthScaleBase = SizeMeasure(targetRect);
  selfRect = gameObject()->GetComponent<engine::ui::RectTransform>();
}

void UIOverlayTrail::StopAndRelease() {
  target = nullptr;
  isRunning = false;
  releaseScheduled = true;
}

float UIOverlayTrail::GetScaledWidth() const {
  // With width 16 and a base of 300, a target now measuring 150 gives 8; the result never drops
  // below 1.
  return std::max(1.0f, width * SizeMeasure(target.Get()) / widthScaleBase);
}

void UIOverlayTrail::LateUpdate() {
  const float now = Now();
  // A copy removed without landing (its scene left) releases its trail too.
  if (isRunning && !target) StopAndRelease();
  if (isRunning && target) {
    sampleTimer += engine::Time::unscaledDeltaTime;
    if (sampleTimer >= sampleInterval) {
      // Resetting to zero drops any excess, so a long frame yields one sample rather than several
      // at the same place.
      sampleTimer = 0.0f;
      TrailPoint point;
      const engine::ui::UIRect r = target->rect();
      const glm::vec3 centre = target->transform().TransformPoint(glm::vec3(r.center(), 0.0f));
      // Points are kept in this object's local space, the space the mesh is built in.
      point.Position = glm::vec2(transform().InverseTransformPoint(centre));
      point.Time = now;
      point.Width = GetScaledWidth();
      point.Alpha = targetCanvasGroup ? std::clamp(targetCanvasGroup->alpha(), 0.0f, 1.0f) : 1.0f;
      points.push_back(point);
    }
  }
  // Runs after release too; otherwise the list would never empty and the object would stay.
  std::erase_if(points, [&](const TrailPoint& p) { return now - p.Time > lifetime; });
  if (releaseScheduled && points.empty()) engine::Destroy(gameObject());
}

void UIOverlayTrail::BuildMesh(const std::vector<TrailPoint>& points, float now, float lifetime,
                               const engine::Color& tint, std::vector<Vertex>& vertices,
                               std::vector<uint32_t>& triangles) {
  vertices.clear();
  triangles.clear();
  if (points.size() < 2) return;
  auto colourOf = [&](const TrailPoint& p) {
    // Halfway through its lifetime a point has life 0.5; with a stored alpha of 0.8 the tint's
    // alpha is multiplied by 0.4.
    const float life = std::clamp(1.0f - (now - p.Time) / lifetime, 0.0f, 1.0f);
    engine::Color c = tint;
    c.a *= life * p.Alpha;
    return c;
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const TrailPoint& p0 = points[i];
    const TrailPoint& p1 = points[i + 1];
    const glm::vec2 d = p1.Position - p0.Position;
    if (glm::dot(d, d) < 0.0001f) continue;
    const float length = glm::length(d);
    const glm::vec2 u = length > 0.00001f ? d / length : glm::vec2(0.0f);
    const glm::vec2 n(-u.y, u.x);
    const float h0 = p0.Width * 0.5f, h1 = p1.Width * 0.5f;
    const engine::Color c0 = colourOf(p0), c1 = colourOf(p1);
    // Taken before the four corners are added, so the indices stay right when earlier pairs were
    // skipped.
    const auto k = static_cast<uint32_t>(vertices.size());
    vertices.push_back({p0.Position - h0 * n, c0});
    vertices.push_back({p0.Position + h0 * n, c0});
    vertices.push_back({p1.Position + h1 * n, c1});
    vertices.push_back({p1.Position - h1 * n, c1});
    triangles.insert(triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
}

void UIOverlayTrail::Draw(engine::ui::UIDrawContext& context) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> triangles;
  BuildMesh(points, Now(), lifetime, color(), vertices, triangles);
  // The canvas tints a mesh with one colour, so each quad is its own mesh in
  // the colour halfway along it.
  const size_t quads = vertices.size() / 4;
  while (segments_.size() < quads) segments_.push_back(std::make_shared<engine::Mesh>());
  for (size_t q = 0; q < quads; ++q) {
    engine::Mesh& mesh = *segments_[q];
    mesh.vertices.resize(4);
    for (size_t v = 0; v < 4; ++v) {
      mesh.vertices[v].position = glm::vec3(vertices[q * 4 + v].position, 0.0f);
      mesh.vertices[v].normal = glm::vec3(0, 0, -1);
      mesh.vertices[v].uv = glm::vec2(0.0f);
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.MarkChanged();
    // Corners 0 and 2 of a quad belong to its older and newer point, so alphas of 0.4 and 0.8 give
    // 0.6.
    const engine::Color a = vertices[q * 4].color, b = vertices[q * 4 + 2].color;
    const engine::Color mid((a.r + b.r) * 0.5f, (a.g + b.g) * 0.5f, (a.b + b.b) * 0.5f, (a.a + b.a) * 0.5f);
    context.MeshItem(segments_[q], nullptr, glm::vec4(0, 0, 1, 1), mid, material());
  }
}

}  // namespace Game::UI
