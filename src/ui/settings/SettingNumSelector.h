// A number between MinNum and MaxNum with a decrease and an increase button;
// each button shows only while a step that way is possible.
#pragma once
#include "engine/Object.h"
#include "ui/settings/SettingElementBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Game::UI {

class SettingNumSelector : public SettingElementBase {
 public:
  engine::Ref<engine::ui::Button> leftButton;
  engine::Ref<engine::ui::Button> rightButton;
  engine::Ref<engine::ui::Text> numText;
  engine::Ref<engine::ui::Text> labelText;
  int MinNum = 0;
  int MaxNum = 10;
  int Step = 1;
  int CurrentNum = 0;

  void Awake() override;
  void OnDestroy() override;
  // The left button steps down, the right one up; again after the buttons are set.
  void WireButtons();

  void Increase();
  void Decrease();
  void SetCurrentNum(int value) { SetCurrentNum(value, true); }
  void SetCurrentNum(int value, bool notify);
  void SetCurrentNumWithoutNotify(int value) { SetCurrentNum(value, false); }
  void RefreshFromBinding() override;
  // MaxNum at least MinNum, CurrentNum within them, a step of at least 1.
  void Clamp();

 private:
  void RefreshView();
  void Notify();
};

}  // namespace Game::UI
