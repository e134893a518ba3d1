// Base of the widgets the pointer works (buttons, toggles, drop-downs): whether
// it can be used now (its own flag and the canvas groups above), and the colour
// its target graphic takes in each state, multiplied into the graphic's tint.
#pragma once
#include "engine/render/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/Behaviour.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Its own flag and every canvas group above allow it.
  bool IsInteractable() const;

  ColorBlock colors;
  // The graphic tinted by state; the graphic on the same object when none.
  Graphic* targetGraphic = nullptr;

  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void OnPointerEnter(PointerEventData&) override { inside_ = true; }
  void OnPointerExit(PointerEventData&) override { inside_ = false; }
  void OnPointerDown(PointerEventData& e) override {
    if (e.button == PointerButton::Left) down_ = true;
  }
  void OnPointerUp(PointerEventData& e) override {
    if (e.button == PointerButton::Left) down_ = false;
  }
  void LateUpdate() override { ApplyTint(); }
  void OnDisable() override;

 protected:
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool inside_ = false;
  bool down_ = false;
  mutable GroupsAbove groupsAbove_;
};

}  // namespace engine::ui
