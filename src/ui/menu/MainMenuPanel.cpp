/*
 * Turns clicks on three sprite buttons into starting, continuing or quitting a run, and feeds
 * those buttons their pointer events. Awake subscribes the handlers and prepares the child
 * animators, Start plays them in, and Update casts the pointer and forwards enter, exit and click.
 * A click comes back through the button's OnClick into StartNewGame, ContinueGame or QuitGame.
 * Whichever way a run begins, SceneDataBridge is filled before the scene loads: saveData is empty
 * for a new run and holds the loaded save for a continued one.
 */
#include "ui/menu/MainMenuPanel.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LookRandom.h"
#include "engine/SettingsStore.h"
#include "engine/physics/LayerMask.h"
#include "framework/GameSceneManager.h"
#include "framework/input/MyInput.h"
#include "framework/scene/TransitionAnimator.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "ui/DialogUI.h"
#include "ui/menu/ConfirmUI.h"
#include "ui/menu/SpriteButton.h"

namespace Game::UI {

using Game::Rogue::SaveManager;
using Game::Rogue::SceneDataBridge;

void MainMenuPanel::Awake() {
  BaseMonoManager::Awake();
  Wire();
  allChildTransitionAnimator.clear();
  for (auto* animator : gameObject()->GetComponentsInChildren<Game::Scene::TransitionAnimator>(true)) {
    // Init runs here so that the animators are ready before Start calls AnimIn on them.
    animator->Init();
    allChildTransitionAnimator.emplace_back(animator);
  }
  pointer_.layerMask = engine::LayerMask::GetMask({ButtonLayer});
}

void MainMenuPanel::Wire() {
  // The ids from Add are kept so that OnDestroy can take off exactly these handlers. The lambdas
  // capture this, so one left on a button that outlives the panel would call into a dead object.
  if (auto* button = newGameButton.Get()) newId_ = button->OnClick.Add([this] { StartNewGame(); });
  if (auto* button = loadGameButton.Get()) loadId_ = button->OnClick.Add([this] { ContinueGame(); });
  if (auto* button = QuitGameButton.Get()) quitId_ = button->OnClick.Add([this] { QuitGame(); });
}

void MainMenuPanel::OnDestroy() {
  if (auto* button = newGameButton.Get()) button->OnClick.Remove(newId_);
  if (auto* button = loadGameButton.Get()) button->OnClick.Remove(loadId_);
  if (auto* button = QuitGameButton.Get()) button->OnClick.Remove(quitId_);
}

void MainMenuPanel::Start() {
  for (const auto& animator : allChildTransitionAnimator)
    if (auto* live = animator.Get()) live->AnimIn(1.0f, 1.0f, engine::LookRandom::Range(0.0f, 0.4f));
}

void MainMenuPanel::OnEnable() { RefreshContinueButton(); }

void MainMenuPanel::Update() {
  auto buttonOf = [](engine::GameObject* object) {
    return object ? object->GetComponent<SpriteButton>() : nullptr;
  };
  // Behind an open window (the confirm question, the settings) nothing glows.
  if (!MyInput::IsEnabled()) {
    // The hover pass below is skipped while input is off, so the glowing button would get no exit;
    // it is sent here. Forgetting the collider afterwards keeps the exit from repeating on each
    // frame the window stays open.
    if (engine::BoxCollider* hovered = pointer_.GetCurrentHit())
      if (auto* button = buttonOf(hovered->gameObject())) button->OnPointerExit();
    pointer_.currentHitCollider.Reset();
    return;
  }
  pointer_.RaycastHoverDetect(
      [&](engine::GameObject* object) {
        if (auto* button = buttonOf(object)) button->OnPointerEnter();
      },
      [&](engine::GameObject* object) {
        if (auto* button = buttonOf(object)) button->OnPointerExit();
      });
  pointer_.OnMouseClick(
      [&](engine::GameObject* object) {
        if (auto* button = buttonOf(object)) button->OnPointerClick();
      },
      0, Quillmoor::RayDetector::ClickType::ButtonUp);
}

bool MainMenuPanel::HasCompletedTutorial() const {
  // The fallback 0 makes a device without the key count as not having had the tutorial.
  return engine::SettingsStore::GetInt(TutorialCompletedPrefsKey, 0) == 1;
}

void MainMenuPanel::MarkTutorialCompleted() {
  engine::SettingsStore::SetInt(TutorialCompletedPrefsKey, 1);
  engine::SettingsStore::Save();
}

void MainMenuPanel::StartTutorial() {
  SceneDataBridge::Reset();
  SceneDataBridge::saveData.reset();
  // Set after Reset, so that Reset cannot undo it.
  SceneDataBridge::FirstPlayThisGame = true;
  // Marked as the tutorial starts, not as it ends: a player who leaves halfway gets an ordinary
  // run from the next new game.
  MarkTutorialCompleted();
  SaveManager::ClearCurrent();
  Quillmoor::GameSceneManager::LoadScene(mainSceneName, true);
}

// Asks nothing itself and clears the current save on both branches, so callers must have settled
// the question first.
void MainMenuPanel::StartNew() {
  if (!HasCompletedTutorial()) {
    StartTutorial();
    return;
  }
  SceneDataBridge::Reset();
  SceneDataBridge::saveData.reset();
  SaveManager::ClearCurrent();
  Quillmoor::GameSceneManager::LoadScene(mainSceneName, true);
}

void MainMenuPanel::StartNewGame() {
  if (!SaveManager::HasSave()) {
    StartNew();
    return;
  }
  // A run in progress is deleted only once the player said yes, on the
  // tutorial's first game too.
  ConfirmUI* confirm = ConfirmUI::Instance();
  if (!confirm) {
    engine::Log::Warning("[MainMenuPanel] no confirm window; a new game over the saved run is not started");
    return;
  }
  // The answer may come after the menu is gone; the Ref then tests false and nothing starts.
  engine::Ref<MainMenuPanel> live(this);
  confirm->ShowConfirmWindow(NewGameQuestion, [live] {
    if (live) live->StartNew();
  });
}

void MainMenuPanel::ContinueGame() {
  SceneDataBridge::Reset();
  // Asked again at click time, because the button only shows what was true at its last refresh.
  if (!SaveManager::HasSave()) {
    RefreshContinueButton();
    return;
  }
  SceneDataBridge::saveData = SaveManager::Load();
  if (!SceneDataBridge::saveData) {
    // Never a silent new run over the file: the player stays here, the file stays.
    saveUnreadable_ = true;
    engine::Log::Error("[MainMenuPanel] the saved run cannot be read; it is kept and Continue is disabled");
    if (DialogUI* dialog = DialogUI::Instance()) dialog->Alert(UnreadableSaveMessage, 4.0f);
    // saveUnreadable_ is set by now, so this locks the button although the file still exists.
    RefreshContinueButton();
    return;
  }
  Quillmoor::GameSceneManager::LoadScene(mainSceneName, true);
}

void MainMenuPanel::QuitGame() { engine::App::Quit(); }

// Nothing in this class sets saveUnreadable_ back to false, so after one failed load Continue
// stays locked for the life of this panel.
void MainMenuPanel::RefreshContinueButton() {
  SpriteButton* button = loadGameButton.Get();
  if (!button) return;
  if (!SaveManager::HasSave() || saveUnreadable_) button->Lock();
  else button->UnLock();
}

}  // namespace Game::UI
