/*
 * Draws a text as one quad whose world size is the cached texture's pixel size divided by
 * pixelsPerUnit. The texture is requested on each Collect, so a changed text or size shows up
 * without any notice.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"

namespace engine {

glm::vec2 TextRenderer::WorldSize() const {
  // The rim lies on both sides, hence the factor 2: an outline of 3 adds 6 pixels, or 0.06 units
  // at 100 pixels per unit. Empty text stays at size zero.
  const glm::vec2 rim(text.empty() ? 0.0f : 2.0f * static_cast<float>(std::max(outlinePixels, 0)));
  return (glm::vec2(TextCache::Measure(text, fontSize)) + rim) / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
}

void TextRenderer::Collect(const RenderContext&, std::vector<DrawItem>& out) const {
  auto texture = TextCache::Get(text, fontSize, outlinePixels);
  if (!texture) return;
  glm::vec2 size = glm::vec2(texture->width(), texture->height()) / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
  glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3((glm::vec2(0.5f) - pivot) * size, 0.0f));
  local = glm::scale(local, glm::vec3(size, 1.0f));
  DrawItem item;
  item.mesh = Mesh::Quad();
  item.model = transform().localToWorldMatrix() * local;
  item.material = MaterialOr(SpriteRenderer::DefaultMaterial());
  item.texture = texture;
  item.tint = color;
  item.sortingOrder = sortingOrder;
  item.source = this;
  out.push_back(std::move(item));
}

}  // namespace engine
