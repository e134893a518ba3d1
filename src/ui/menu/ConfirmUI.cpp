/*
 * Builds and drives a modal yes/cancel window and a separate confirm button on one canvas. The
 * caller's action is attached to a button at the time of showing and replaces whatever an earlier
 * showing left there. In both cases the action is added before this class's own listener, so it
 * runs ahead of the closing or hiding. ModalPanel does the fading and holds the input handle; this
 * class only opens and closes it.
 */
#include "ui/menu/ConfirmUI.h"

#include "framework/Service.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/ModalPanel.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {
namespace {

// Higher than the item bar's canvas at 22, so the window draws over it.
constexpr int kConfirmCanvasOrder = 70;

}  // namespace

ConfirmUI* ConfirmUI::Build(engine::GameObject& root) {
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(root, kConfirmCanvasOrder);
  engine::GameObject& layer = *canvas->gameObject();
  layer.SetName("ConfirmCanvas");
  // Sits on the layer, not on the shade: the shade starts inactive, and this component has to stay
  // active to show it.
  auto* confirm = layer.AddComponent<ConfirmUI>();

  // The window dims what lies behind it and catches every click meant for it.
  engine::GameObject* shade = engine::GameObject::Create("ConfirmWindow", &layer.transform());
  auto* shadeRect = engine::ui::EnsureRect(shade);
  shadeRect->SetAnchors({0, 0}, {1, 1});
  shadeRect->SetSizeDelta({0, 0});
  shade->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0.55f));
  auto* panel = shade->AddComponent<Kit::ModalPanel>();
  panel->handleName = HandleName;
  confirm->window = panel;
  engine::ui::RectTransform* box = Kit::MakeWindow(shade->transform(), "确认", {820, 400});
  engine::Transform& content = Kit::WindowContent(*box)->transform();
  confirm->contentText = Kit::MakeLine(content, "", 40.0f, 740.0f);
  engine::GameObject* row = engine::GameObject::Create("Buttons", &content);
  auto* rowRect = engine::ui::EnsureRect(row);
  rowRect->SetSizeDelta({740, 90});
  engine::Ref<ConfirmUI> live(confirm);
  confirm->yesbutton = Kit::MakeButton(row->transform(), "确定", {});
  // The buttons are 320 wide, so centres at -180 and 180 cover -340 to -20 and 20 to 340: a gap of
  // 40, within the row's 740.
  confirm->yesbutton->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-180, 0});
  confirm->cancleButton = Kit::MakeButton(row->transform(), "取消", {});
  confirm->cancleButton->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({180, 0});
  shade->SetActive(false);

  // Low on the right, clear of the offered cards in the middle.
  engine::ui::Button* button = Kit::MakeButton(layer.transform(), "确认", {});
  auto* buttonRect = button->gameObject()->GetComponent<engine::ui::RectTransform>();
  buttonRect->SetAnchors({1, 0}, {1, 0});
  buttonRect->SetPivot({1, 0});
  buttonRect->SetAnchoredPosition({-60, 60});
  button->gameObject()->SetName("ConfirmButton");
  button->gameObject()->SetActive(false);
  confirm->ConfirmButton = button;
  return confirm;
}

void ConfirmUI::Start() {
  HideButton();
  if (auto* cancel = cancleButton.Get()) {
    // Clearing this object's own listeners first keeps cancel from being wired twice if Start runs
    // again.
    cancel->onClick.RemoveListenersOf(this);
    cancel->onClick.AddListener([this] { OnCancle(); }, this);
  }
}

void ConfirmUI::OnEnable() { Quillmoor::Service<Game::Scene::IConfirmButton>::Register(this); }

void ConfirmUI::OnDisable() {
  Quillmoor::Service<Game::Scene::IConfirmButton>::Unregister(this);
  // An open question does not outlast this object: closing gives the input handle back at once.
  if (Kit::ModalPanel* panel = window.Get(); panel && panel->IsOpen()) panel->Close();
}

bool ConfirmUI::IsWindowOpen() const {
  const Kit::ModalPanel* panel = window.Get();
  return panel && panel->IsOpen();
}

void ConfirmUI::ShowConfirmWindow(const std::string& content, std::function<void()> OnConfirAction) {
  if (auto* text = contentText.Get()) text->SetText(content);
  if (auto* yes = yesbutton.Get()) {
    // Without this the action of the previous question would run again on yes.
    yes->onClick.RemoveAllListeners();
    if (OnConfirAction) yes->onClick.AddListener(std::move(OnConfirAction));
    yes->onClick.AddListener([this] { OnConfirm(); }, this);
  }
  // Opening takes the "confirm" handle.
  if (Kit::ModalPanel* panel = window.Get()) panel->Open();
}

void ConfirmUI::OnConfirm() {
  if (Kit::ModalPanel* panel = window.Get()) panel->Close();
}

void ConfirmUI::OnCancle() {
  if (Kit::ModalPanel* panel = window.Get()) panel->Close();
}

void ConfirmUI::ShowConfirmButton(std::function<void()> OnClick) {
  engine::ui::Button* button = ConfirmButton.Get();
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->onClick.RemoveAllListeners();
  if (OnClick) button->onClick.AddListener(std::move(OnClick));
  // HideButton also clears the listeners, so the action cannot run a second time from the same
  // showing.
  button->onClick.AddListener([this] { HideButton(); }, this);
}

void ConfirmUI::HideButton() {
  engine::ui::Button* button = ConfirmButton.Get();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->gameObject()->SetActive(false);
}

}  // namespace Game::UI
