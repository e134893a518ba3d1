// Draws a mesh (the quad or the box, or a built one) with the object's transform.
#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  void Collect(const RenderContext& context, std::vector<DrawItem>& out) const override;
};

}  // namespace engine
