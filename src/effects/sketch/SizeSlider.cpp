/*
 * Turns slider and wheel movement into a brush size: Update changes only the slider, whose
 * listener, added in Start, hands the new value on to the brush.
 */
#include "effects/sketch/SizeSlider.h"

#include "effects/sketch/DrawBrush.h"
#include "engine/Input.h"
#include "engine/ui/Slider.h"

namespace SketchBoard {

void SizeSlider::Start() {
  engine::Ref<SizeSlider> self(this);
  if (slider)
    slider->onValueChanged.AddListener([self](float value) {
      if (SizeSlider* size = self.Get()) size->OnValueChanged(value);
    });
  if (brush) brush->SetSize(minValue);
}

void SizeSlider::OnValueChanged(float value) {
  // With the default limits, a slider value of 0.5 gives 0.012 + 0.068 * 0.5 = 0.046.
  if (brush) brush->SetSize(minValue + (maxValue - minValue) * value);
}

void SizeSlider::Update() {
  const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
  if (axis != 0.0f && slider) slider->SetValue(slider->value() - axis * scrollControlSensitivity);
}

}  // namespace SketchBoard
