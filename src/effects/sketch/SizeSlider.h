// The brush size control of the drawing board: a slider from `minValue` to
// `maxValue`, which the mouse wheel also moves (scrolling up makes the brush
// smaller). The wheel goes through the slider, so it stops at the slider's ends.
#pragma once
#include "engine/Behaviour.h"

namespace engine::ui {
class Slider;
}

namespace SketchBoard {

class DrawBrush;

class SizeSlider : public engine::Behaviour {
 public:
  DrawBrush* brush = nullptr;
  engine::ui::Slider* slider = nullptr;
  float minValue = 0.012f;
  float maxValue = 0.08f;
  float scrollControlSensitivity = 0.4f;

  void Start() override;
  void Update() override;

 private:
  void OnValueChanged(float value);
};

}  // namespace SketchBoard
