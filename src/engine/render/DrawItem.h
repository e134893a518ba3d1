// One thing to draw, as the renderers hand it to a backend: a mesh with its
// model matrix, a material, the texture and region to sample and a tint. The
// same record serves world objects and screen-space (canvas) quads.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

struct DrawItem {
  std::shared_ptr<Mesh> mesh;
  glm::mat4 model{1.0f};
  std::shared_ptr<Material> material;
  // The sampled texture; none uses the material's "_MainTex", else white.
  std::shared_ptr<Texture> texture;
  glm::vec4 uvRect{0, 0, 1, 1};
  Color tint{1, 1, 1, 1};
  int sortingOrder = 0;
  const Renderer* source = nullptr;  // none for screen-space draws
  float viewDepth = 0.0f;            // filled by the pipeline for sorting
  // Lines carry a colour per vertex in the normal slot.
  bool normalIsColor = false;
};

}  // namespace engine
