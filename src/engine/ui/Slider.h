// A value from 0 to 1 set by pressing or dragging along the slider's width:
// the fill covers the part up to the value and the handle stands at it. Values
// are clamped, so whatever moves the slider stops at its ends.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  UIEvent<float> onValueChanged;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void Start() override { Place(); }

 private:
  void Set(float value, bool notify);
  void FollowPointer(const PointerEventData& eventData);
  void Place();
  float value_ = 0.0f;
};

}  // namespace engine::ui
