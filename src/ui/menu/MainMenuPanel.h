// The main menu of the "Menu" scene: three sprite buttons in the 3D scene (new
// game, continue, quit) whose pieces slide in when the menu first shows. A new
// game asks first whenever a saved run exists, so one click never deletes a run
// in progress; the very first new game on a device starts the tutorial run.
// Continue hands the saved run to the game scene "Main" through SceneDataBridge;
// a save that cannot be read keeps the player in the menu with a message, keeps
// the file and greys Continue. The menu's pointer drives the sprite buttons:
// hover and click reach them through the input gate, so nothing behind an open
// window reacts.
#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "framework/Multicast.h"
#include "framework/input/RayDetector.h"

namespace Game::Scene {
class TransitionAnimator;
}

namespace Game::UI {

class SpriteButton;

class MainMenuPanel : public Quillmoor::BaseMonoManager<MainMenuPanel> {
 public:
  static constexpr const char* TutorialCompletedPrefsKey = "main_menu_tutorial_completed";
  static constexpr const char* NewGameQuestion = "是否开始新的游戏？";
  static constexpr const char* UnreadableSaveMessage = "存档已损坏，无法继续游戏";
  // The layer of the buttons' colliders, which the menu's pointer looks at.
  static constexpr const char* ButtonLayer = "MenuButton";

  engine::Ref<SpriteButton> newGameButton;
  engine::Ref<SpriteButton> loadGameButton;
  engine::Ref<SpriteButton> QuitGameButton;
  std::string mainSceneName = "Main";
  std::vector<engine::Ref<Game::Scene::TransitionAnimator>> allChildTransitionAnimator;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  void StartNewGame();
  void ContinueGame();
  void QuitGame();
  bool HasCompletedTutorial() const;
  void MarkTutorialCompleted();
  void StartTutorial();
  void RefreshContinueButton();
  // Whether the save on disk was found unreadable by a Continue.
  bool SaveUnreadable() const { return saveUnreadable_; }

 private:
  void StartNew();
  void Wire();
  Quillmoor::RayDetector pointer_;
  Quillmoor::Multicast::Id newId_ = 0, loadId_ = 0, quitId_ = 0;
  bool saveUnreadable_ = false;
};

}  // namespace Game::UI
