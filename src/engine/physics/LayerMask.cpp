/*
 * Keeps one process-wide table of 32 layer names, where a name's index is both its layer number
 * and its bit in a mask. Define fills the table and the other calls read it, so a name must be
 * defined before NameToLayer or GetMask can find it.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match one of them.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
  LayerMask mask;
  for (const std::string& name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
  return mask;
}

int LayerMask::Define(const std::string& name) {
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  // Slots below 8 are not handed out, even unnamed ones.
  for (int i = 8; i < 32; ++i) {
    if (names[i].empty()) {
      names[i] = name;
      return i;
    }
  }
  Log::Error("[LayerMask] No free layer for " + name);
  return -1;
}

}  // namespace engine
