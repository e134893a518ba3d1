/*
 * Turns a sprite into one DrawItem: a unit quad scaled to the sprite's world size, shifted by its
 * pivot and then placed by the object's transform. A renderer without a sprite or a texture adds
 * nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = Material::Create("Unlit");
    m->name = "Sprite-Default";
    m->transparent = true;
    m->renderQueue = 3000;
    return m;
  }();
  return material;
}

void SpriteRenderer::Collect(const RenderContext&, std::vector<DrawItem>& out) const {
  if (!sprite || !sprite->texture) return;
  glm::vec2 size = sprite->WorldSize();
  // The quad spans -0.5..0.5; shift it so the pivot sits on the object's origin.
  glm::vec2 offset = (glm::vec2(0.5f) - sprite->pivot) * size;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(offset, 0.0f));
  // The scale acts before the shift, so a flip mirrors the picture inside its own rectangle: with
  // pivot x 0 and width 2 the quad covers 0 to 2, flipped or not.
  local = glm::scale(local, glm::vec3(size.x * (flipX ? -1.0f : 1.0f), size.y * (flipY ? -1.0f : 1.0f), 1.0f));
  DrawItem item;
  item.mesh = Mesh::Quad();
  item.model = transform().localToWorldMatrix() * local;
  item.material = MaterialOr(DefaultMaterial());
  item.texture = sprite->texture;
  item.uvRect = sprite->UvRect();
  item.tint = color;
  item.sortingOrder = sortingOrder;
  item.source = this;
  out.push_back(std::move(item));
}

}  // namespace engine
