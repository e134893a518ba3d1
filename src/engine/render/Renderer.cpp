/*
 * Lists renderers from construction to destruction, and swaps a shared material for a private copy
 * when it is asked for through material().
 */
#include "engine/render/Renderer.h"

#include "engine/SlotRegistry.h"

namespace engine {
namespace {
SlotRegistry<Renderer>& Registry() {
  static SlotRegistry<Renderer> all;
  return all;
}
}  // namespace

Renderer::Renderer() { Registry().Add(this, registrySlot_); }

Renderer::~Renderer() { Registry().Remove(this, registrySlot_); }

const std::vector<Renderer*>& Renderer::All() {
  return Registry().All([](Renderer* renderer) -> RegistrySlot& { return renderer->registrySlot_; });
}

// Later calls return the same copy, until SetSharedMaterial ends the ownership.
Material* Renderer::material() {
  if (!material_) material_ = Material::Create("Unlit");
  else if (!ownsMaterial_) material_ = material_->Clone();
  ownsMaterial_ = true;
  return material_.get();
}

}  // namespace engine
