#include "engine/render/Material.h"

#include "engine/SlotRegistry.h"

namespace engine {
namespace {

// Never destroyed: materials held by other statics (the renderer's last frame)
// go after the end of main and still take themselves off the list.
SlotRegistry<Material>& Registry() {
  static auto* all = new SlotRegistry<Material>;
  return *all;
}

}  // namespace

const std::vector<Material*>& Material::Loaded() {
  return Registry().All([](Material* material) -> RegistrySlot& { return material->registrySlot_; });
}

Material::Material(const Material& other) {
  *this = other;
  Registry().Add(this, registrySlot_);
}

Material& Material::operator=(const Material& other) {
  name = other.name;
  transparent = other.transparent;
  renderQueue = other.renderQueue;
  shader_ = other.shader_;
  floats_ = other.floats_;
  colors_ = other.colors_;
  textures_ = other.textures_;
  emission_ = &colors_["_EmissionColor"];  // the copied map has entries of its own
  return *this;
}

Material::~Material() { Registry().Remove(this, registrySlot_); }

glm::vec4 Material::GetVector(const std::string& property) const {
  const Color c = GetColor(property);
  return glm::vec4(c.r, c.g, c.b, c.a);
}

Material::Material(std::string shader) : shader_(std::move(shader)) {
  Registry().Add(this, registrySlot_);
  // Every built-in shader reads these; starting them at neutral values means an
  // untouched material draws its texture as it is, without glow.
  colors_["_BaseColor"] = Colors::white;
  emission_ = &colors_["_EmissionColor"];
  *emission_ = Colors::black;
}

std::shared_ptr<Material> Material::Create(const std::string& shader) { return std::make_shared<Material>(shader); }

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Colors::black : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

}  // namespace engine
