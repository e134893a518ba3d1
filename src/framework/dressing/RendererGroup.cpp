/*
 * Writes colours to the materials of a list of renderers, passing over a renderer that is gone or
 * has no material. GetTintColors and RestoreTintColors pair colours with materials by position
 * alone, so both must skip the same renderers, and the list must not be reordered between the two
 * calls.
 */
#include "framework/dressing/RendererGroup.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

engine::Material* MaterialOf(const engine::Ref<engine::Renderer>& renderer) {
  engine::Renderer* live = renderer.Get();
  return live ? live->material() : nullptr;
}

// The tint property the material has, or none.
const char* TintProperty(const engine::Material& material) {
  if (material.HasProperty(RendererGroup::BaseColorPropertyName)) return RendererGroup::BaseColorPropertyName;
  if (material.HasProperty(RendererGroup::LegacyColorPropertyName)) return RendererGroup::LegacyColorPropertyName;
  return nullptr;
}

}  // namespace

void RendererGroup::SetColor(const std::string& propertyName, const engine::Color& color) {
  for (const auto& renderer : allRenderers)
    if (engine::Material* material = MaterialOf(renderer)) material->SetColor(propertyName, color);
}

void RendererGroup::SetTintColor(const engine::Color& color) {
  for (const auto& renderer : allRenderers)
    if (engine::Material* material = MaterialOf(renderer))
      if (const char* property = TintProperty(*material)) material->SetColor(property, color);
}

std::vector<engine::Color> RendererGroup::GetTintColors() const {
  std::vector<engine::Color> colors;
  for (const auto& renderer : allRenderers) {
    engine::Material* material = MaterialOf(renderer);
    if (!material) continue;
    const char* property = TintProperty(*material);
    // White holds the place of a material without a tint: red, none, blue gives red, white, blue,
    // so blue still returns to the third material.
    colors.push_back(property ? material->GetColor(property) : engine::Colors::white);
  }
  return colors;
}

void RendererGroup::RestoreTintColors(const std::vector<engine::Color>* colors) {
  if (!colors) return;
  size_t index = 0;
  for (const auto& renderer : allRenderers) {
    // With three materials and two colours, the third keeps its present tint.
    if (index >= colors->size()) return;
    engine::Material* material = MaterialOf(renderer);
    if (!material) continue;
    if (const char* property = TintProperty(*material)) material->SetColor(property, (*colors)[index]);
    // Advances even when nothing was written, to step past that white entry.
    ++index;
  }
}
