/*
 * Places the active child rectangles of a root in one column and measures the height of that
 * column. ApplyLayoutToChildren and GetPreferredHeight both walk the children through
 * ForActiveRects, so they count the same ones. The slot methods look at no child and work from the
 * index alone.
 */
#include "ui/widgets/CustomVerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {
namespace {

template <class Visit>
void ForActiveRects(engine::ui::RectTransform* root, Visit visit) {
  // Children are visited in sibling order, which is therefore the stacking order.
  for (engine::Transform* child : root->transform().children()) {
    engine::GameObject* object = child->gameObject();
    if (!object->activeSelf() || object->IsDestroyRequested()) continue;
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) visit(*rect);
  }
}

}  // namespace

engine::ui::RectTransform* CustomVerticalLayoutGroup::Root() {
  return contentRoot ? contentRoot.Get() : gameObject()->GetComponent<engine::ui::RectTransform>();
}

void CustomVerticalLayoutGroup::ApplyLayoutToChildren() {
  engine::ui::RectTransform* root = Root();
  if (!root) return;
  // s is the length used so far. From y 0 downwards with space 8, heights 100 and 50 give centres
  // at -50 and -133.
  float s = 0.0f;
  ForActiveRects(root, [&](engine::ui::RectTransform& child) {
    const float h = useChildHeight ? child.size().y : cellHeight;
    const float y = topToBottom ? startOffset.y - (s + h / 2.0f) : startOffset.y + (s + h / 2.0f);
    child.SetAnchoredPosition({startOffset.x, y});
    s += h + space;
  });
  // Axis 1 is the height.
  if (autoFitParentHeight) root->SetSizeWithCurrentAnchors(1, GetPreferredHeight());
}

float CustomVerticalLayoutGroup::GetPreferredHeight() {
  engine::ui::RectTransform* root = Root();
  if (!root) return 0.0f;
  float sum = 0.0f;
  int count = 0;
  ForActiveRects(root, [&](engine::ui::RectTransform& child) {
    sum += useChildHeight ? child.size().y : cellHeight;
    ++count;
  });
  // Without children the gap count would be -1.
  if (count == 0) return paddingTop + paddingBottom;
  return sum + paddingTop + paddingBottom + space * static_cast<float>(count - 1);
}

glm::vec2 CustomVerticalLayoutGroup::GetSlotAnchoredPosition(int index) const {
  // With the defaults, slot 2 lies 2 * (72 + 8) = 160 from the start.
  const float step = static_cast<float>(index) * (cellHeight + space);
  return {startOffset.x, topToBottom ? startOffset.y - step : startOffset.y + step};
}

glm::vec3 CustomVerticalLayoutGroup::GetSlotWorldPosition(int index) {
  engine::ui::RectTransform* root = Root();
  if (!root) return transform().position();
  return root->transform().TransformPoint(glm::vec3(GetSlotAnchoredPosition(index), 0.0f));
}

}  // namespace Game::UI
