// Settles the sizes and places of a canvas branch: content size fitters first,
// deepest first (a list grows with its items), then layout groups place their
// children from the top down. The canvas runs it every frame before drawing and
// before the pointer is cast; code that needs a layout at once calls it itself.
#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

class RectTransform;
struct UIRect;

class LayoutRebuilder {
 public:
  // The whole branch.
  static void RebuildTree(RectTransform* root);
  static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }
  // The same result, passing over every part of the branch that a pass would
  // leave as it is: nothing in it changed (SceneChanges) since the last pass
  // over it began and left it settled, and its parent's rectangle is the same.
  // Plain fields that count no change (a text's font size, a group's spacing)
  // are seen once something in their part changes, or by RebuildTree.
  static void RebuildChanged(RectTransform* root);

 private:
  static void Fit(RectTransform* rect, const UIRect& parent, bool all);
  static void Place(RectTransform* rect, const UIRect& parent, bool all);
};

// The size an element would like: its layout group's, else its graphics', else its rectangle's.
glm::vec2 PreferredSizeOf(RectTransform* rect);

}  // namespace engine::ui
