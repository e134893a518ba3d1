/*
 * Shows and hides the window and carries integers between the selectors below it and the
 * registered sources and listeners. Opening gathers the selectors, lets them read their values,
 * and only then shows the window and takes the input handle; closing gives the handle back. A
 * selector's change goes out through NotifyIntValueChanged to the listeners. Reloading the run or
 * going to the menu also returns the handle before the scene changes.
 */
#include "ui/settings/SettingPanel.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/GameSceneManager.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "skills/IScreenGreyOverlay.h"
#include "ui/DialogUI.h"
#include "ui/settings/SettingElementBase.h"

namespace Game::UI {

void SettingPanel::CollectElements() {
  elements.clear();
  for (SettingElementBase* element : gameObject()->GetComponentsInChildren<SettingElementBase>(true)) {
    element->BindPanel(this);
    elements.emplace_back(element);
  }
}

void SettingPanel::Start() {
  CollectElements();
  if (engine::GameObject* window = main.Get()) window->SetActive(false);
  if (engine::SceneManager::GetActiveScene().name == MenuSceneName) {
    if (engine::GameObject* button = backtoMenuButton.Get()) button->SetActive(false);
    if (engine::GameObject* button = SLbutton.Get()) button->SetActive(false);
  }
}

void SettingPanel::Update() {
  if (!openWithEscape) return;
  // An Escape that closed another window (the console) this frame opens nothing.
  const bool wasFree = inputWasFree_;
  if (IsOpen()) {
    if (MyInput::GetKeyDown(engine::KeyCode::Escape, HandleName)) CloseSetting();
  } else if (wasFree && MyInput::GetKeyDown(engine::KeyCode::Escape, "")) {
    OpenSetting();
  }
  // Stored after the key handling, for the next frame's test. If a console held the input at the
  // end of the last update and lets go on this frame's Escape, the stored flag is still false and
  // the window stays shut.
  inputWasFree_ = MyInput::IsEnabled();
}

void SettingPanel::OnDestroy() { MyInput::ReturnHandle(HandleName); }

bool SettingPanel::IsOpen() const {
  const engine::GameObject* window = main.Get();
  return window && window->activeSelf();
}

void SettingPanel::OpenSetting() {
  // Gathering comes before refreshing, since RefreshBindings walks the gathered list; doing it at
  // each opening also binds selectors added after Start.
  CollectElements();
  RefreshBindings();
  RefreshSLButton();
  if (engine::GameObject* window = main.Get()) window->SetActive(true);
  OnSettingOpen.Invoke();
  MyInput::Handle(HandleName);
}

void SettingPanel::CloseSetting() {
  OnSettingClose.Invoke();
  if (engine::GameObject* window = main.Get()) window->SetActive(false);
  MyInput::ReturnHandle(HandleName);
}

void SettingPanel::RefreshSLButton() {
  engine::GameObject* object = SLbutton.Get();
  if (!object) return;
  if (auto* button = object->GetComponent<engine::ui::Button>()) button->SetInteractable(Game::Rogue::SaveManager::HasSave());
}

void SettingPanel::SL() {
  // Tested again on the press, because the button's state is only brought up to date when the
  // window opens or a press is refused.
  if (!Game::Rogue::SaveManager::HasSave()) {
    // Reloading without a save would start a new run over the one being played.
    if (DialogUI* dialog = DialogUI::Instance()) dialog->Alert("没有可读取的存档");
    RefreshSLButton();
    return;
  }
  if (auto* overlay = Quillmoor::Service<Game::Cards::Skill::IScreenGreyOverlay>::Get()) overlay->SetEnabled(false);
  // The reset has to precede the assignment, or it could clear the save just loaded.
  Game::Rogue::SceneDataBridge::Reset();
  Game::Rogue::SceneDataBridge::saveData = Game::Rogue::SaveManager::Load();
  // The handle is returned directly and not through CloseSetting, so OnSettingClose is not raised
  // on this way out.
  MyInput::ReturnHandle(HandleName);
  Quillmoor::GameSceneManager::ReloadCurrentScene(false);
}

void SettingPanel::BackToMenu() {
  if (auto* overlay = Quillmoor::Service<Game::Cards::Skill::IScreenGreyOverlay>::Get()) overlay->SetEnabled(false);
  MyInput::ReturnHandle(HandleName);
  Quillmoor::GameSceneManager::LoadScene(MenuSceneName, true);
}

void SettingPanel::CloseGame() { engine::App::Quit(); }

void SettingPanel::ClearInput() { MyInput::CLear(); }

void SettingPanel::RefreshBindings() {
  for (const auto& element : elements)
    if (SettingElementBase* live = element.Get()) live->RefreshFromBinding();
}

// Asks only the source registered last; removing it puts the one before it back in charge. With an
// empty key or no source it returns false and sets value to 0, and the selectors then keep the
// number they had.
bool SettingPanel::TryGetIntValue(const std::string& keyID, int& value) const {
  value = 0;
  if (keyID.empty() || OnRequestIntValue.empty()) return false;
  value = OnRequestIntValue.back().second(keyID);
  return true;
}

void SettingPanel::NotifyIntValueChanged(const std::string& keyID, int value) {
  if (keyID.empty()) return;
  // Calls go over a copy, so a listener may add or remove listeners during the round; one removed
  // meanwhile still gets this call.
  auto listeners = OnIntValueChanged;
  for (auto& [id, listener] : listeners)
    if (listener) listener(keyID, value);
}

int SettingPanel::AddIntValueSource(std::function<int(const std::string&)> source) {
  // Sources and listeners draw ids from one counter whose first id is 1, which leaves 0 free to
  // mean not registered.
  OnRequestIntValue.emplace_back(++nextId_, std::move(source));
  return nextId_;
}

void SettingPanel::RemoveIntValueSource(int id) {
  std::erase_if(OnRequestIntValue, [id](const auto& entry) { return entry.first == id; });
}

int SettingPanel::AddIntValueChangedListener(std::function<void(const std::string&, int)> listener) {
  OnIntValueChanged.emplace_back(++nextId_, std::move(listener));
  return nextId_;
}

void SettingPanel::RemoveIntValueChangedListener(int id) {
  std::erase_if(OnIntValueChanged, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Game::UI
