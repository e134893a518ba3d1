// The settings window: its selector widgets show and change the stored values,
// which it asks of and reports to whoever registered as its value source and
// change listener (the settings binder). It also carries the buttons back to the
// menu, to reload the saved run ("SL") and to quit; in the menu scene the first
// two are hidden. While open it holds the input handle "Setting". Escape opens
// it when nothing else holds the input and closes it again.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/Multicast.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Game::UI {

class SettingElementBase;

class SettingPanel : public engine::Behaviour {
 public:
  static constexpr const char* HandleName = "Setting";
  static constexpr const char* MenuSceneName = "Menu";
  static constexpr const char* SaveFileName = "saveName";

  Quillmoor::Multicast OnSettingOpen;
  Quillmoor::Multicast OnSettingClose;
  std::vector<std::pair<int, std::function<int(const std::string&)>>> OnRequestIntValue;
  std::vector<std::pair<int, std::function<void(const std::string&, int)>>> OnIntValueChanged;

  std::vector<engine::Ref<SettingElementBase>> elements;
  engine::Ref<engine::GameObject> main;
  engine::Ref<engine::GameObject> backtoMenuButton;
  engine::Ref<engine::GameObject> SLbutton;
  // Whether Escape opens and closes the window.
  bool openWithEscape = true;

  // The window on a canvas of its own under `root`, with a selector for every
  // setting of the binder's keys and the three buttons.
  static SettingPanel* Build(engine::GameObject& root);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OpenSetting();
  void CloseSetting();
  bool IsOpen() const;
  // Reloads the saved run; does nothing (with a tip) when there is no save, so
  // the run being played is never thrown away.
  void SL();
  void BackToMenu();
  void CloseGame();
  void ClearInput();

  void RefreshBindings();
  bool TryGetIntValue(const std::string& keyID, int& value) const;
  void NotifyIntValueChanged(const std::string& keyID, int value);
  int AddIntValueSource(std::function<int(const std::string&)> source);
  void RemoveIntValueSource(int id);
  int AddIntValueChangedListener(std::function<void(const std::string&, int)> listener);
  void RemoveIntValueChangedListener(int id);

  // The reload button can be pressed only while a save exists.
  void RefreshSLButton();

 private:
  void CollectElements();
  int nextId_ = 0;
  bool inputWasFree_ = true;
};

}  // namespace Game::UI
