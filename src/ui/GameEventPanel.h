// The window of a random event: title, description, picture and one button per
// option, greyed where the script disabled the option. A click hands the option
// to the event manager; the window closes unless the option keeps it open or
// refreshed it (an event with no option that can be chosen gets a leave
// button, so the window never holds input for good). The one-button form
// reports a result. While shown the window
// holds the input handle "event" (once, however often it is redisplayed).
// With `Music` set, opening the window plays it and closing it brings back the
// music that played before, from where it was left.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "events/gameevent/IGameEventPanel.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class AudioClip;
class GameObject;
class Template;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

class GameEventPanel : public Quillmoor::BaseMonoManager<GameEventPanel>, public Game::GameEvent::IGameEventPanel {
 public:
  static constexpr const char* InputHandle = "event";
  static constexpr const char* OptionButtonTemplate = "UI/EventOptionButton";
  // The button shown when an event offers no option that can be chosen.
  static constexpr const char* LeaveLabel = "离开";

  engine::ui::Text* title = nullptr;
  engine::ui::Text* description = nullptr;
  engine::ui::Image* image = nullptr;
  engine::Transform* optionParent = nullptr;
  const engine::Template* buttonPrefab = nullptr;
  engine::Ref<engine::GameObject> root;
  std::shared_ptr<engine::AudioClip> Music;

  // The window on its own canvas under the scene object, hidden; registers the
  // option button template.
  static GameEventPanel* Build(engine::GameObject& sceneRoot);

  void OnEnable() override;
  void OnDisable() override;

  void Display(const Game::GameEvent::LuaGameEventData& eventData) override;
  void DisplaySimple(const std::string& eventTitle, const std::string& eventDescription,
                     const std::string& eventSpritePath, const std::string& buttonText,
                     std::function<void()> onConfirm) override;
  void ClosePanel() override;

  bool IsShown() const;

 private:
  // Steps 1 to 3 of both forms; whether the window was shown before.
  bool ShowTexts(const std::string& eventTitle, const std::string& eventDescription, const std::string& spritePath);
  void ClearOptions();
  engine::GameObject* AddOption(const std::string& label, std::function<void()> onClick, bool interactable);
  void TakeHandle(bool wasShown);
  void OnOptionClicked(const Game::GameEvent::LuaEventOptionData& option);
  void PlayEventMusic();
  void RestoreMusic();
  bool holdsHandle_ = false;
  std::shared_ptr<engine::AudioClip> musicBefore_;
};

}  // namespace Game::UI
