// The two small dialogs the in-game scenes ask of the interface above them: the
// short user tip and the stand-alone confirm button of the touch click mode.
// The dialog panels register them while they are enabled; a scene asks at each
// use and skips its step when there is none.
#pragma once
#include <functional>
#include <string>

namespace Game::Scene {

class IUserTip {
 public:
  static constexpr float TipSeconds = 4.0f;
  virtual ~IUserTip() = default;
  virtual void Alert(const std::string& content, float DisplayTime) = 0;
};

class IConfirmButton {
 public:
  virtual ~IConfirmButton() = default;
  virtual void ShowConfirmButton(std::function<void()> OnClick) = 0;
  virtual void HideButton() = 0;
};

// The tip for TipSeconds, when a tip panel is there.
void ShowUserTip(const std::string& content);

}  // namespace Game::Scene
