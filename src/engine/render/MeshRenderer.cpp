/*
 * Turns a mesh and its object's transform into one draw item per call, using one "Lit" material
 * shared by all renderers that have none.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"

namespace engine {

void MeshRenderer::Collect(const RenderContext&, std::vector<DrawItem>& out) const {
  if (!mesh) return;
  static const std::shared_ptr<Material> fallback = Material::Create("Lit");
  DrawItem item;
  item.mesh = mesh;
  item.model = transform().localToWorldMatrix();
  item.material = MaterialOr(fallback);
  item.sortingOrder = sortingOrder;
  item.source = this;
  out.push_back(std::move(item));
}

}  // namespace engine
