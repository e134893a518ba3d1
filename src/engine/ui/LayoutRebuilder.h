// Settles the sizes and places of a canvas branch: content size fitters first,
// deepest first (a list grows with its items), then layout groups place their
// children from the top down. The canvas runs it every frame before drawing and
// before the pointer is cast; code that needs a layout at once calls it itself.
#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
 public:
  static void RebuildTree(RectTransform* root);
  static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }
};

// The size an element would like: its layout group's, else its graphics', else its rectangle's.
glm::vec2 PreferredSizeOf(RectTransform* rect);

}  // namespace engine::ui
