#include "framework/GameSceneManager.h"

#include <functional>
#include <optional>
#include <variant>

#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "framework/GameGlobalConfigSet.h"
#include "framework/GameManager.h"
#include "framework/ISceneTransition.h"
#include "framework/SceneLoadHooks.h"
#include "framework/Service.h"
#include "framework/audio/MusicManager.h"
#include "framework/cmd/CmdSequenceManager.h"

namespace Quillmoor {
namespace {

// A scene by name, by build index, or "the active one" (read after the reset).
struct Target {
  std::optional<std::string> name;
  std::optional<int> buildIndex;
};

void LoadTargetNow(const Target& target) {
  if (target.name) engine::SceneManager::LoadScene(*target.name);
  else if (target.buildIndex) engine::SceneManager::LoadScene(*target.buildIndex);
  else engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void Load(const Target& target, bool withTransition);

engine::Routine WaitForTransitionThenLoad(Target target) {
  for (ISceneTransition* transition = Service<ISceneTransition>::Get(); transition && transition->IsTransitioning();
       transition = Service<ISceneTransition>::Get())
    co_await engine::NextFrame{};
  Load(target, true);
}

void Load(const Target& target, bool withTransition) {
  ISceneTransition* transition = withTransition ? Service<ISceneTransition>::Get() : nullptr;
  if (transition && transition->IsTransitioning()) {
    // The running transition would drop this request; wait for it instead of
    // resetting now and never loading.
    if (GameManager* host = GameManager::Instance()) {
      host->StartCoroutine(WaitForTransitionThenLoad(target));
      return;
    }
    transition = nullptr;
  }
  GameSceneManager::PrepareForSceneLoad();
  if (transition) transition->FadeTransition([target] { LoadTargetNow(target); }, 1.0f);
  else LoadTargetNow(target);
}

}  // namespace

void GameSceneManager::LoadScene(const std::string& sceneName, bool withTransition) {
  Load(Target{sceneName, std::nullopt}, withTransition);
}

void GameSceneManager::LoadScene(int buildIndex, bool withTransition) {
  Load(Target{std::nullopt, buildIndex}, withTransition);
}

void GameSceneManager::ReloadCurrentScene(bool withTransition) { Load(Target{}, withTransition); }

void GameSceneManager::PrepareForSceneLoad() {
  engine::Time::timeScale = 1.0f;
  Cmd::CmdSequenceManager::ClearState();
  GameGlobalConfigSet::ClearStaticValue();
  if (SceneLoadHooks::clearItemFlags) SceneLoadHooks::clearItemFlags();
  if (SceneLoadHooks::dropDialogueMap) SceneLoadHooks::dropDialogueMap();
  if (SceneLoadHooks::clearRunManager) SceneLoadHooks::clearRunManager();
  if (Audio::MusicManager* music = Audio::MusicManager::Instance()) {
    music->StopMusic();
    music->ClearClipTimeStamp();
  }
  if (SceneLoadHooks::resetGrayscaleOverlay) SceneLoadHooks::resetGrayscaleOverlay();
}

}  // namespace Quillmoor
