/*
 * Builds the speech box and the notice as two hidden boxes on one canvas and serves them through
 * the IDialogBox and IUserTip services. Display and CloseDialog switch the speech box by hand,
 * while Alert shows the notice and starts a routine that hides it later. noticeCount_ links the
 * two, so a routine hides just the tip it was started for.
 */
#include "ui/DialogUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {

namespace {

// The anchor doubles as the pivot, so the box hangs 40 units inside the screen edge it is anchored
// to.
engine::ui::Text* Box(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                      engine::Ref<engine::GameObject>& object) {
  engine::GameObject* box = engine::GameObject::Create(name, &parent.transform());
  object = box;
  auto* rect = engine::ui::EnsureRect(box);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition({0, anchor.y > 0.5f ? -40.0f : 40.0f});
  rect->SetSizeDelta(size);
  box->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.05f, 0.05f, 0.06f, 0.85f));
  engine::ui::Text* text = Kit::MakeLine(box->transform(), "", 40.0f);
  text->rectTransform()->SetAnchors({0, 0}, {1, 1});
  // The label stretches with the box but stays 32 units narrower, as a margin.
  text->rectTransform()->SetSizeDelta({-32, 0});
  text->rectTransform()->SetAnchoredPosition({0, 0});
  box->SetActive(false);
  return text;
}

}  // namespace

DialogUI* DialogUI::Build(engine::GameObject& root) {
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(root, 40);
  engine::GameObject& layer = *canvas->gameObject();
  auto* dialog = layer.AddComponent<DialogUI>();
  dialog->text = Box(layer, "SpeechBox", {0.5f, 0.0f}, {1200, 160}, dialog->mainObject);
  dialog->noticeText = Box(layer, "Notice", {0.5f, 1.0f}, {900, 90}, dialog->noticeObject);
  return dialog;
}

void DialogUI::OnEnable() {
  Quillmoor::Service<Game::Dialog::IDialogBox>::Register(this);
  Quillmoor::Service<Game::Scene::IUserTip>::Register(this);
}
void DialogUI::OnDisable() {
  Quillmoor::Service<Game::Dialog::IDialogBox>::Unregister(this);
  Quillmoor::Service<Game::Scene::IUserTip>::Unregister(this);
}

void DialogUI::Display(const std::string& content) {
  if (auto* label = text.Get()) label->SetText(content);
  if (auto* box = mainObject.Get()) box->SetActive(true);
}

void DialogUI::CloseDialog() {
  if (auto* label = text.Get()) label->SetText("");
  if (auto* box = mainObject.Get()) box->SetActive(false);
}

void DialogUI::Alert(const std::string& content, float DisplayTime) {
  // Logged first, so a tip reaches the log even when the notice objects are gone.
  engine::Log::Info("UserTip:" + content);
  engine::GameObject* notice = noticeObject.Get();
  engine::ui::Text* label = noticeText.Get();
  if (!notice || !label) return;
  label->SetText(content);
  notice->SetActive(true);
  // A time of zero or less falls back to the default. With 2 s tips at 0 s and 1 s, the first
  // routine wakes at 2 s, finds the count at 2 and not 1, and leaves the hiding to the second at 3
  // s.
  StartCoroutine(HideNoticeAfter(DisplayTime > 0.0f ? DisplayTime : DefaultAlertSeconds, ++noticeCount_));
}

engine::Routine DialogUI::HideNoticeAfter(float seconds, int shown) {
  co_await engine::WaitSeconds{seconds};
  // A newer tip keeps the notice for its own time.
  if (engine::GameObject* notice = noticeObject.Get(); notice && shown == noticeCount_) notice->SetActive(false);
}

}  // namespace Game::UI
