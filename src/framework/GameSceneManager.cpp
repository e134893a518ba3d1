#include "framework/GameSceneManager.h"

#include <functional>
#include <optional>
#include <variant>

#include "engine/ResetList.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "framework/GameManager.h"
#include "framework/ISceneTransition.h"
#include "framework/Service.h"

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
  if (!transition) {
    GameSceneManager::PrepareForSceneLoad();
    LoadTargetNow(target);
    return;
  }
  // The old scene plays on under the cover as it falls; its state is cleared
  // only once it is hidden, right before the load.
  transition->FadeTransition(
      [target] {
        GameSceneManager::PrepareForSceneLoad();
        LoadTargetNow(target);
      },
      1.0f);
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
  // Every holder of scene-wide state listed its clear, in the groups of SceneResetOrder.
  engine::ResetList::ResetScene();
}

}  // namespace Quillmoor
