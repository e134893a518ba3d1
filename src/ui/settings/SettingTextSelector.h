// One of a list of option texts with a previous and a next button; the stored
// value is the option's index. Each button shows only while a step that way is
// possible.
#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/settings/SettingElementBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Game::UI {

class SettingTextSelector : public SettingElementBase {
 public:
  engine::Ref<engine::ui::Button> leftButton;
  engine::Ref<engine::ui::Button> rightButton;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::ui::Text> labelText;
  std::vector<std::string> options;
  int CurrentIndex = 0;

  void Awake() override;
  void OnDestroy() override;
  // The left button steps down, the right one up; again after the buttons are set.
  void WireButtons();

  void Increase();
  void Decrease();
  void SetCurrentIndex(int value) { SetCurrentIndex(value, true); }
  void SetCurrentIndex(int value, bool notify);
  void SetCurrentIndexWithoutNotify(int value) { SetCurrentIndex(value, false); }
  int GetMaxIndex() const { return options.empty() ? 0 : static_cast<int>(options.size()) - 1; }
  std::string GetCurrentOptionText() const;
  void RefreshFromBinding() override;

 private:
  void RefreshView();
  void Notify();
};

}  // namespace Game::UI
