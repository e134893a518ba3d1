// A heads-up text that flashes when its content changes, so the player notices
// a counter move (sun, pile sizes). Setting the same text again does nothing.
#pragma once
#include <string>

#include "engine/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace Game::UI {

class AnimatedText : public engine::Behaviour {
 public:
  static constexpr float FlashScale = 1.2f;
  static constexpr float FlashSeconds = 0.15f;

  engine::ui::Text* text = nullptr;

  void ChangeText(const std::string& value);
  const std::string& CurrentText() const { return current_; }
  int FlashCount() const { return flashCount_; }

 private:
  std::string current_;
  int flashCount_ = 0;
};

}  // namespace Game::UI
