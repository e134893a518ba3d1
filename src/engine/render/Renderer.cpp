#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
}  // namespace

Renderer::Renderer() { Registry().push_back(this); }

Renderer::~Renderer() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

Material* Renderer::material() {
  if (!material_) material_ = Material::Create("Unlit");
  else if (!ownsMaterial_) material_ = material_->Clone();
  ownsMaterial_ = true;
  return material_.get();
}

}  // namespace engine
