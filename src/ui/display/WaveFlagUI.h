// The wave progress flag: a bar filled by the share of waves already come and
// a line with the waves left, or the final-wave text for the last one.
#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Game::UI {

class WaveFlagUI : public engine::Behaviour {
 public:
  // "{0}" stands for the waves left.
  std::string format = "剩余 {0} 波";
  std::string finalWaveStr = "最后一波";
  engine::Ref<engine::ui::Text> text;
  // The bar's fill, as a horizontally filled image.
  engine::Ref<engine::ui::Image> slider;

  void SetProcess(int restWave, int maxWave);
  float SliderValue() const { return value_; }

 private:
  float value_ = 0.0f;
};

}  // namespace Game::UI
