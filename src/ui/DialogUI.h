// The opponent's speech box and the short user tips. The dialogue drives the
// box through IDialogBox, which the box registers while it is enabled. A tip
// (Alert) is written to the log as "UserTip:" and its text, and shown as a
// notice at the top of the screen for its display time; a newer tip replaces
// the one shown.
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/dialogue/IDialogBox.h"
#include "framework/BaseMonoManager.h"
#include "run/scenes/ISceneDialogs.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Game::UI {

class DialogUI : public Quillmoor::BaseMonoManager<DialogUI>,
                 public Game::Dialog::IDialogBox,
                 public Game::Scene::IUserTip {
 public:
  static constexpr float DefaultAlertSeconds = 2.0f;

  engine::Ref<engine::GameObject> mainObject;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::GameObject> noticeObject;
  engine::Ref<engine::ui::Text> noticeText;

  // The speech box and the notice on a canvas of their own under `root`.
  static DialogUI* Build(engine::GameObject& root);

  void OnEnable() override;
  void OnDisable() override;

  void Display(const std::string& content) override;
  void CloseDialog() override;
  void Alert(const std::string& content, float DisplayTime = DefaultAlertSeconds) override;
  void DisplayWithTime(const std::string&) {}

 private:
  engine::Routine HideNoticeAfter(float seconds, int shown);
  int noticeCount_ = 0;
};

}  // namespace Game::UI
