// One option button of the event window: its text (references resolved and
// colour tags replaced), greyed and not clickable when the option is disabled.
// Hovering it describes what its text refers to: the description lines of the
// label without the first one, which is the option text itself.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/describe/IDescriberMessage.h"
#include "engine/Behaviour.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Game::UI {

class UniButton : public engine::Behaviour, public IDescriberMessage {
 public:
  static constexpr const char* SubInfoBackgroundColor = "#37495bb7";
  static constexpr float SubInfoAlpha = 0.7f;

  engine::ui::Text* text = nullptr;
  engine::ui::Button* button = nullptr;
  engine::Color disabledTextColor{0.5f, 0.5f, 0.5f, 1.0f};

  void Awake() override;
  void Init(const std::string& lable, std::function<void()> OnClick, bool interactable);
  std::optional<std::vector<DescriberMessage>> GetMessage() override;

  const std::string& Label() const { return _label; }

 private:
  void TakeNormalColour();
  engine::Color _normalTextColor{1, 1, 1, 1};
  bool normalColourTaken_ = false;
  std::string _label;
};

// The text as the window shows it: references resolved, colour tags replaced.
std::string EventDisplayText(const std::string& text);

}  // namespace Game::UI
