// The opponent's speech box and the short user tips. A tip (Alert) is written
// to the log as "UserTip:" and its text, and shown as a notice at the top of
// the screen for its display time; a newer tip replaces the one shown.
#pragma once
#include <string>

#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Game::UI {

class DialogUI : public Quillmoor::BaseMonoManager<DialogUI> {
 public:
  static constexpr float DefaultAlertSeconds = 2.0f;

  engine::GameObject* mainObject = nullptr;
  engine::ui::Text* text = nullptr;
  engine::GameObject* noticeObject = nullptr;
  engine::ui::Text* noticeText = nullptr;

  // The speech box and the notice on a canvas of their own under `root`.
  static DialogUI* Build(engine::GameObject& root);

  void Display(const std::string& content);
  void CloseDialog();
  void Alert(const std::string& content, float DisplayTime = DefaultAlertSeconds);
  void DisplayWithTime(const std::string&) {}

 private:
  engine::Routine HideNoticeAfter(float seconds, int shown);
  int noticeCount_ = 0;
};

}  // namespace Game::UI
