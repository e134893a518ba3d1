// Keeps a rectangle square: its height follows its width whenever the width is
// above 0 (when enabled, when its size changes, and each frame while
// updateEveryFrame is set, so a parent that widens it is followed).
#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

class SquareImageConstraint : public engine::Behaviour {
 public:
  // "是否在每帧都更新（仅在运行时自动响应父节点导致的宽度变化）"
  bool updateEveryFrame = true;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  // Whether the height is driven by this constraint now.
  bool drivesHeight = false;

  void Awake() override { rectTransform = engine::ui::EnsureRect(gameObject()); }
  void OnEnable() override { Apply(); }
  void OnDisable() override { drivesHeight = false; }
  void LateUpdate() override {
    if (updateEveryFrame) Apply();
  }
  void Apply() {
    if (!rectTransform) return;
    const float width = rectTransform->size().x;
    if (width <= 0.0f) return;
    drivesHeight = true;
    if (rectTransform->size().y != width) rectTransform->SetSizeWithCurrentAnchors(1, width);
  }
};

}  // namespace Game::UI
