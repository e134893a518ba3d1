// The renderers a clickable object of the table tints together: its tint goes
// to each material's "_BaseColor" when it has one, else to "_Color", so
// materials of either kind take it; the walk order is fixed, so a list of tints
// read once can be written back later, colour for colour.
#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Renderer;
}

class RendererGroup {
 public:
  static constexpr const char* BaseColorPropertyName = "_BaseColor";
  static constexpr const char* LegacyColorPropertyName = "_Color";

  std::vector<engine::Ref<engine::Renderer>> allRenderers;

  // The named colour on each renderer's material.
  void SetColor(const std::string& propertyName, const engine::Color& color);
  void SetTintColor(const engine::Color& color);
  // One tint per material in walk order; white for a material without either property.
  std::vector<engine::Color> GetTintColors() const;
  // Writes the tints back by index and stops when the list runs out.
  void RestoreTintColors(const std::vector<engine::Color>* colors);
};
