// A number that rolls to each new value instead of jumping: rollDuration
// seconds per 50 units, shaped by rollCurve, green while it rises, red while it
// falls, slightly enlarged for the roll. With a maximum it reads "value/max".
// A text holds at most one roll; a new value stops the running roll and starts
// from the number shown. It always ends on the last value it was given, also
// when a running roll happens to show that value at the moment it is given.
#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/anim/Curve.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Text;
}

namespace Game::UI {

class TextNumberRollEffect : public engine::Behaviour {
 public:
  static inline const engine::Color RiseColor{0.2f, 1.0f, 0.2f, 1.0f};
  static inline const engine::Color FallColor{1.0f, 0.4f, 0.4f, 1.0f};
  static constexpr float RollScale = 1.2f;
  static constexpr float ScaleSeconds = 0.2f;

  float rollDuration = 1.0f;
  engine::anim::Curve rollCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
  engine::ui::Text* textComponent = nullptr;
  int currentValue = 0;
  std::optional<int> maxValue;
  glm::vec3 OriginScale{0.0f};

  void SetValue(int newValue);
  void SetValue(int current, int max);
  bool IsRolling() const { return rolling_; }
  // The end of the running roll, or the value shown.
  int TargetValue() const { return rolling_ ? target_ : currentValue; }

 private:
  bool Initialise();
  void Write(int value);
  void StopRoll();
  void Finish(int end);
  void BeginRoll(int start, int end);
  engine::tween::TweenPtr rollTween_;
  bool rolling_ = false;
  int target_ = 0;
};

}  // namespace Game::UI
