#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
// Made before the program starts, so that asking for it needs no first-use check.
constinit std::vector<Renderer*> theRegistry;
std::vector<Renderer*>& Registry() { return theRegistry; }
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
