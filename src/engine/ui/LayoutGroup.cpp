/*
 * Computes where a row, column or grid puts its children and how large the group would like to be.
 * Each SetLayout collects the active children, works out sizes and top-left offsets with y growing
 * downwards, and hands them to Place, which turns them into anchored positions. The PreferredSize
 * methods repeat the same arithmetic without moving anything, so a change to spacing, padding or
 * sizing in one belongs in the other too.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

glm::vec2 AnchorFractions(TextAnchor anchor) {
  // Relies on the enum's order, three per row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and
  // 7 / 3 = 2 gives 1 down.
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

namespace {
// visit(rect) for the active children with a rectangle, in sibling order.
template <class Visit>
void ForEachChildRect(const Transform& parent, Visit&& visit) {
  for (Transform* child : parent.children()) {
    GameObject* object = child->gameObject();
    // Inactive children and those about to be destroyed take up no slot and no spacing.
    if (!object->activeSelf() || object->IsDestroyRequested()) continue;
    if (auto* r = object->GetComponent<RectTransform>()) visit(r);
  }
}
}  // namespace

RectTransform* LayoutGroup::rect() { return EnsureRect(gameObject()); }

std::vector<RectTransform*> LayoutGroup::Children() {
  std::vector<RectTransform*> out;
  ForEachChildRect(transform(), [&out](RectTransform* r) { out.push_back(r); });
  return out;
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 topLeft, glm::vec2 size, bool setWidth, bool setHeight) {
  // With both anchors on one point the size delta is the size itself, so the values written below
  // are plain widths and heights.
  child->SetAnchors({0, 1}, {0, 1});
  glm::vec2 sd = child->sizeDelta();
  if (setWidth) sd.x = size.x;
  if (setHeight) sd.y = size.y;
  child->SetSizeDelta(sd);
  // Read back because an axis not set here keeps the child's own size. A 100 by 40 child at (10,
  // 20) with a centred pivot is anchored at (60, -40).
  glm::vec2 s = child->size();
  glm::vec2 pivot = child->pivot();
  // Anchored at the group's top-left corner, so y grows downwards as a negative offset.
  child->SetAnchoredPosition({topLeft.x + s.x * pivot.x, -(topLeft.y + s.y * (1.0f - pivot.y))});
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  // a is the axis along the row or column and c the one across it; they index the vectors and the
  // control and expand arrays.
  const int a = axis_, c = 1 - axis_;
  bool control[2] = {childControlWidth, childControlHeight};
  glm::vec2 result(padding.horizontal(), padding.vertical());
  float main = 0, cross = 0;
  size_t count = 0;
  ForEachChildRect(transform(), [&](RectTransform* child) {
    const glm::vec2 preferred = control[0] || control[1] ? PreferredSizeOf(child) : glm::vec2(0.0f);
    const glm::vec2 own = !control[0] || !control[1] ? child->size() : glm::vec2(0.0f);
    glm::vec2 s(control[0] ? preferred.x : own.x, control[1] ? preferred.y : own.y);
    main += s[a];
    cross = std::max(cross, s[c]);
    ++count;
  });
  // The test matters because count is unsigned, and 0 - 1 would wrap to a huge number.
  if (count > 0) main += spacing * static_cast<float>(count - 1);
  result[a] += main;
  result[c] += cross;
  return result;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto children = Children();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (children.empty()) return;
  const int a = axis_, c = 1 - axis_;
  bool control[2] = {childControlWidth, childControlHeight};
  bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  glm::vec2 inner = rect()->size() - glm::vec2(padding.horizontal(), padding.vertical());
  glm::vec2 align = AnchorFractions(childAlignment);
  glm::vec2 start(padding.left, padding.top);

  std::vector<glm::vec2> sizes;
  float total = 0;
  for (RectTransform* child : children) {
    // Asked once for both axes: a nested group asks its own children again.
    const glm::vec2 preferred = control[0] || control[1] ? PreferredSizeOf(child) : glm::vec2(0.0f);
    glm::vec2 s(control[0] ? preferred.x : child->size().x, control[1] ? preferred.y : child->size().y);
    // Stretching across the group needs both flags; expand alone leaves the child its size.
    if (control[c] && expand[c]) s[c] = inner[c];
    sizes.push_back(s);
    total += s[a];
  }
  total += spacing * static_cast<float>(children.size() - 1);
  float extra = inner[a] - total;
  float slotGrow = 0, pos = start[a];
  // Spare room is shared equally: 60 left over among three children widens each slot by 20.
  // Otherwise the whole run is aligned, and a negative remainder shifts it outwards: 20 too long
  // and centred, it starts 10 before the padding.
  if (expand[a] && extra > 0) {
    slotGrow = extra / static_cast<float>(children.size());
  } else {
    pos += (inner[a] - total) * align[a];
  }
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 s = sizes[i];
    float slot = s[a] + slotGrow;
    glm::vec2 topLeft;
    // A controlled child fills its widened slot; an uncontrolled one keeps its size and is aligned
    // inside it.
    if (control[a]) {
      s[a] = slot;
      topLeft[a] = pos;
    } else {
      topLeft[a] = pos + (slot - s[a]) * align[a];
    }
    topLeft[c] = start[c] + (inner[c] - s[c]) * align[c];
    Place(children[i], topLeft, s, control[0], control[1]);
    pos += slot + spacing;
  }
}

int GridLayoutGroup::ColumnCount(int count) {
  switch (constraint) {
    case Constraint::FixedColumnCount: return std::max(1, constraintCount);
    case Constraint::FixedRowCount:
      // Seven children in three rows need ceil(7 / 3) = 3 columns.
      return std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)))));
    case Constraint::Flexible: break;
  }
  float step = cellSize.x + spacing.x;
  if (step <= 0.01f) return 1;
  // One spacing is added because n cells have n - 1 gaps: 320 of inner width with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The small addition below absorbs rounding, and a group too
  // narrow for one cell still gets one column.
  float width = rect()->size().x - padding.horizontal() + spacing.x;
  return std::max(1, static_cast<int>(std::floor((width + 0.001f) / step)));
}

glm::vec2 GridLayoutGroup::PreferredSize() {
  int n = 0;
  ForEachChildRect(transform(), [&n](RectTransform*) { ++n; });
  // A flexible grid counts columns from its current width, so its preferred height changes when it
  // is resized.
  int cols = ColumnCount(n);
  int usedCols = std::min(cols, std::max(n, 1));
  int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  glm::vec2 size(padding.horizontal(), padding.vertical());
  if (n > 0) {
    size.x += cellSize.x * usedCols + spacing.x * (usedCols - 1);
    size.y += cellSize.y * rows + spacing.y * (rows - 1);
  }
  return size;
}

void GridLayoutGroup::SetLayout() {
  auto children = Children();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = ColumnCount(n);
  int usedCols = std::min(cols, n);
  int rows = (n + cols - 1) / cols;
  // The block of cells is aligned as a whole, so a part-filled last row begins at the first column
  // and is not centred by itself.
  glm::vec2 block(cellSize.x * usedCols + spacing.x * (usedCols - 1), cellSize.y * rows + spacing.y * (rows - 1));
  glm::vec2 inner = rect()->size() - glm::vec2(padding.horizontal(), padding.vertical());
  glm::vec2 start = glm::vec2(padding.left, padding.top) + (inner - block) * AnchorFractions(childAlignment);
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    glm::vec2 topLeft = start + glm::vec2(col, row) * (cellSize + spacing);
    Place(children[i], topLeft, cellSize, true, true);
  }
}

}  // namespace engine::ui
