// Stacks the active child rectangles of a root downwards (or upwards) from a
// start point, each by its own height or a fixed cell height, and can fit the
// root's height to the stack (the item bar grows with its items).
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace Game::UI {

class CustomVerticalLayoutGroup : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> contentRoot;
  glm::vec2 startOffset{0.0f, 0.0f};
  float cellHeight = 72.0f;
  float space = 8.0f;
  bool topToBottom = true;
  bool useChildHeight = true;
  bool autoFitParentHeight = true;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;

  float Space() const { return space; }
  engine::ui::RectTransform* Root();
  glm::vec2 GetSlotAnchoredPosition(int index) const;
  glm::vec3 GetSlotWorldPosition(int index);
  void ApplyLayoutToChildren();
  float GetPreferredHeight();
};

}  // namespace Game::UI
