// A clickable widget: a left click released over it calls its listeners, unless
// it or a canvas group above it is not interactable.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& eventData) override;
  // As a click would, for code and tests.
  void Press();
};

}  // namespace engine::ui
