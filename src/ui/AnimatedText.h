// A heads-up text that flashes when its content changes, so the player notices
// a counter move (sun, pile sizes): it takes the flash colour and grows, holds,
// then returns to its own colour and size. Changes closer together than the
// cool-down flash once. Setting the same text again does nothing.
#pragma once
#include <limits>
#include <string>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Text;
}

namespace Game::UI {

class AnimatedText : public engine::Behaviour {
 public:
  enum class AnimatedType : int { Shake = 0 };
  static constexpr float FlashScale = 1.2f;

  AnimatedType animatedType = AnimatedType::Shake;
  engine::ui::Text* text = nullptr;
  engine::Color startColor{1, 1, 1, 1};
  double CoolDownTimer = -std::numeric_limits<double>::infinity();
  float CoolDown = 0.1f;
  engine::Color FlashColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Takes the text of its own object when none was given, and its colour.
  void Start() override;
  void ChangeText(const std::string& content);
  virtual void OnTextChange();
  void Flash(const engine::Color& color, float inTime, float stayTime, float outTime);
  const std::string& CurrentText() const { return current_; }
  int FlashCount() const { return flashCount_; }

 private:
  bool Initialise();
  std::string current_;
  int flashCount_ = 0;
  bool started_ = false;
  bool missing_ = false;
};

}  // namespace Game::UI
