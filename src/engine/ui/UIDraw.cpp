/*
 * Turns rectangles and meshes into draw items, appended in call order. Both paths multiply the
 * context's alpha into the colour and drop fully transparent items. Axis-aligned rectangles are
 * cropped to the clip; anything else is kept or dropped whole, by where a single point falls.
 */
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SpriteRenderer.h"

namespace engine::ui {
namespace {

bool AxisAligned(const glm::mat4& m) {
  // Positive scales are required as well, so mirrored or half-turned matrices take the other path
  // and lo stays below hi when cropping.
  return std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f && m[0][0] > 0 && m[1][1] > 0;
}

}  // namespace

void UIDrawContext::Rect(const UIRect& local, std::shared_ptr<Texture> texture, glm::vec4 uv, Color color,
                         const std::shared_ptr<Material>& material) {
  if (local.width == 0 || local.height == 0) return;
  color.a *= alpha;
  if (color.a <= 0.0f) return;
  DrawItem item;
  item.mesh = Mesh::Quad();
  item.texture = std::move(texture);
  item.tint = color;
  item.material = material ? material : SpriteRenderer::DefaultMaterial();
  if (AxisAligned(toCanvas)) {
    glm::vec2 lo(toCanvas * glm::vec4(local.min(), 0, 1));
    glm::vec2 hi(toCanvas * glm::vec4(local.max(), 0, 1));
    if (clip) {
      glm::vec2 clo = glm::max(lo, clip->min()), chi = glm::min(hi, clip->max());
      if (chi.x <= clo.x || chi.y <= clo.y) return;
      // Crop the texture region by the same fractions as the rectangle.
      glm::vec2 size = hi - lo;
      // For a rectangle from x 0 to 100 clipped to start at 25, f0.x is 0.25, so a texture range
      // of 0 to 1 becomes 0.25 to 1 and the image is cut, not squeezed.
      glm::vec2 f0 = (clo - lo) / size, f1 = (chi - lo) / size;
      glm::vec4 u = uv;
      uv = {u.x + (u.z - u.x) * f0.x, u.y + (u.w - u.y) * f0.y, u.x + (u.z - u.x) * f1.x, u.y + (u.w - u.y) * f1.y};
      lo = clo;
      hi = chi;
    }
    float z = toCanvas[3][2];
    item.model = glm::translate(glm::mat4(1.0f), glm::vec3((lo + hi) * 0.5f, z));
    item.model = glm::scale(item.model, glm::vec3(hi - lo, 1.0f));
  } else {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(local.center(), 0.0f));
    m = glm::scale(m, glm::vec3(local.width, local.height, 1.0f));
    item.model = toCanvas * m;
    // Column 3 of the model is the rectangle's centre in canvas space, which decides for the whole
    // of it.
    if (clip && !clip->Contains(glm::vec2(item.model[3]))) return;
  }
  item.uvRect = uv;
  items.push_back(std::move(item));
}

void UIDrawContext::MeshItem(std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture> texture, glm::vec4 uv, Color color,
                             const std::shared_ptr<Material>& material) {
  color.a *= alpha;
  if (color.a <= 0.0f || !mesh) return;
  DrawItem item;
  item.mesh = std::move(mesh);
  item.texture = std::move(texture);
  item.uvRect = uv;
  item.tint = color;
  item.material = material ? material : SpriteRenderer::DefaultMaterial();
  item.model = toCanvas;
  // Here column 3 is the mesh's local origin on the canvas, wherever its vertices lie.
  if (clip && !clip->Contains(glm::vec2(item.model[3]))) return;
  items.push_back(std::move(item));
}

}  // namespace engine::ui
