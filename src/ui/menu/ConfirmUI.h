// The confirm window and the stand-alone confirm button the whole game shares.
// The window asks a yes/cancel question and holds the input handle "confirm"
// while open; yes runs the caller's action and then closes, cancel only closes.
// The stand-alone button (the card choice's and the store's second click) runs
// its action once and hides itself.
#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "run/scenes/ISceneDialogs.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::UI::Kit {
class ModalPanel;
}

namespace Game::UI {

class ConfirmUI : public Quillmoor::BaseMonoManager<ConfirmUI>, public Game::Scene::IConfirmButton {
 public:
  static constexpr const char* HandleName = "confirm";

  engine::Ref<engine::ui::Button> ConfirmButton;
  engine::Ref<Kit::ModalPanel> window;
  engine::Ref<engine::ui::Button> yesbutton;
  engine::Ref<engine::ui::Button> cancleButton;
  engine::Ref<engine::ui::Text> contentText;

  // The window and the button on a canvas of their own under `root`.
  static ConfirmUI* Build(engine::GameObject& root);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowConfirmWindow(const std::string& content, std::function<void()> OnConfirAction);
  void ShowConfirmButton(std::function<void()> OnClick) override;
  void HideButton() override;
  bool IsWindowOpen() const;

  void OnConfirm();
  void OnCancle();
};

}  // namespace Game::UI
