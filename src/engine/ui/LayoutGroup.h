// Layout groups place the active children of their element: in a row, in a
// column, or in a grid of fixed cells. Children are anchored to the top-left
// corner of the group and placed inside the padding, aligned by childAlignment.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine::ui {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// Horizontal fraction (left 0, right 1) and vertical fraction from the top (upper 0, lower 1).
glm::vec2 AnchorFractions(TextAnchor anchor);

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;
  virtual glm::vec2 PreferredSize() = 0;

 protected:
  RectTransform* rect();
  // Active children with a rectangle, in sibling order.
  std::vector<RectTransform*> Children();
  // Places a child by its top-left offset from this element's top-left corner.
  void Place(RectTransform* child, glm::vec2 topLeft, glm::vec2 size, bool setWidth, bool setHeight);
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  void SetLayout() override;
  glm::vec2 PreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : axis_(mainAxis) {}

 private:
  int axis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns the grid uses for `count` children at the current width.
  int ColumnCount(int count);
  void SetLayout() override;
  glm::vec2 PreferredSize() override;
};

}  // namespace engine::ui
