// A count of the changes to what the scene holds and where it stands: objects
// and components made, destroyed, switched on or off, moved, turned, scaled,
// reparented, resized, retexted. Work derived from the scene (the canvas
// layout, the pointer's target) keeps the count it last saw and is redone only
// once the count has moved on. Setters that write the value already there
// count nothing, so work that rewrites what it derived settles.
#pragma once
#include <cstdint>

namespace engine {

struct SceneChanges {
  static uint64_t count;
  static void Note() { ++count; }
  // Counts the changes that can switch an object on or off in the hierarchy
  // (its own switch, a new parent): an object's activeInHierarchy keeps.
  static uint64_t activations;
  static void NoteActivation() { ++activations; }
  // Counts the new parents alone: what lies above an object keeps while it stands.
  static uint64_t reparents;
  static void NoteReparent() { ++reparents; }
};

}  // namespace engine
