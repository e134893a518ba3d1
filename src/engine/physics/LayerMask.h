// Named layers (0..31) and masks of them. Objects carry a layer number; ray
// casts and cameras take a mask. Unity's built-in names are kept for the first
// layers; the game defines its own ("Desktop", "Card", ...) by name at start-up.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
  uint32_t value = 0;
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  bool IsEmpty() const { return value == 0; }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

  // The layer of that name, or -1.
  static int NameToLayer(const std::string& name);
  // Empty string for a layer without a name.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string> names);
  // Gives a name to the first free layer from 8 on (or returns its layer when it has one); -1 when full.
  static int Define(const std::string& name);
};

}  // namespace engine
