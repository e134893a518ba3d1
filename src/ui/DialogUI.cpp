#include "ui/DialogUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"

namespace Game::UI {

void DialogUI::OnEnable() { Quillmoor::Service<Game::Dialog::IDialogBox>::Register(this); }
void DialogUI::OnDisable() { Quillmoor::Service<Game::Dialog::IDialogBox>::Unregister(this); }

void DialogUI::Display(const std::string& content) {
  if (auto* label = text.Get()) label->SetText(content);
  if (auto* box = mainObject.Get()) box->SetActive(true);
}

void DialogUI::CloseDialog() {
  if (auto* label = text.Get()) label->SetText("");
  if (auto* box = mainObject.Get()) box->SetActive(false);
}

void DialogUI::Alert(const std::string& content, float) { engine::Log::Info("UserTip:" + content); }

DialogUI* DialogUI::Build() {
  engine::GameObject* root = engine::GameObject::Create("DialogUI");
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 30;
  root->AddComponent<engine::ui::CanvasScaler>();
  auto* dialog = root->AddComponent<DialogUI>();

  // At the foot of the screen, under the opponent's face when it is in close-up.
  engine::GameObject* box = engine::GameObject::Create("SpeechBox", &root->transform());
  auto* boxRect = engine::ui::EnsureRect(box);
  boxRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  boxRect->SetPivot({0.5f, 0.0f});
  boxRect->SetAnchoredPosition({0.0f, 24.0f});
  boxRect->SetSizeDelta({600.0f, 86.0f});
  auto* frame = box->AddComponent<engine::ui::Image>();
  frame->SetColor(engine::Color(0.93f, 0.86f, 0.62f, 0.95f));
  frame->raycastTarget = false;

  engine::GameObject* inner = engine::GameObject::Create("Back", &box->transform());
  auto* innerRect = engine::ui::EnsureRect(inner);
  innerRect->SetAnchors({0, 0}, {1, 1});
  innerRect->SetOffsetMin({4, 4});
  innerRect->SetOffsetMax({-4, -4});
  auto* back = inner->AddComponent<engine::ui::Image>();
  back->SetColor(engine::Color(0.08f, 0.07f, 0.1f, 0.94f));
  back->raycastTarget = false;

  engine::GameObject* label = engine::GameObject::Create("Text", &box->transform());
  auto* labelRect = engine::ui::EnsureRect(label);
  labelRect->SetAnchors({0, 0}, {1, 1});
  labelRect->SetOffsetMin({20, 8});
  labelRect->SetOffsetMax({-20, -8});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->fontSize = 22.0f;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(1.0f, 0.97f, 0.9f, 1.0f));
  text->raycastTarget = false;

  dialog->mainObject = box;
  dialog->text = text;
  box->SetActive(false);
  return dialog;
}

}  // namespace Game::UI
