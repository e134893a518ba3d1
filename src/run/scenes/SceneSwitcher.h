// The one switcher of the game scene's in-game scenes. It makes each scene from
// its template under itself, first the saved scene or the start scene, and
// performs every later change: animated (the old scene's exit, the new scene
// made and entered, the old ground shaken and turned away while the new one
// turns into view under the observation camera) or plain (the same hooks at
// once, behind the covering transition). Input is held under "SwitchScene" for
// the whole of either form, and a request while a switch runs is dropped. It
// also keeps the chain of scenes a battle win schedules, with the card reward
// groups that travel with it.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/anim/Keyframes.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/BaseMonoManager.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneType.h"
#include "run/scenes/CardOptionRewards.h"

namespace Game::Scene::Battle {
class BattleConfig;
}

namespace Game::Scene {

// What a saved run says about its scene: the scene to resume, its battle and the chain.
struct SavedSceneState {
  SceneType currentSceneType = SceneType::Start;
  std::string battleConfigName;
  std::vector<SceneType> pendingSceneChain;
  std::shared_ptr<CardOptionRewards> cardOptionRewards;
  // The battle as it was drawn; looked up by its name when none is given.
  std::shared_ptr<const Game::Scene::Battle::BattleConfig> battleConfig;
};

class SceneSwitcher : public Quillmoor::BaseMonoManager<SceneSwitcher> {
 public:
  using SceneCallback = std::function<void(SceneBase*)>;
  static constexpr const char* SwitchSceneHandle = "SwitchScene";
  static constexpr int ObservationCameraPriority = 300;

  // Scene templates by type; which template serves which type is the builder's choice.
  std::map<SceneType, const engine::Template*> objects;
  engine::Ref<SceneBase> currentScene;
  SceneType StartSceneType = SceneType::Start;
  SceneType CurrentSceneType = SceneType::Start;
  engine::Ref<engine::VirtualCamera> switchObservationCamera;
  engine::Ref<engine::GameObject> groundSwitchRoot;
  float SwitchDuration = 1.0f;
  float ShakeDuration = 0.7f;
  float ShakeStrength = 10.0f;
  int ShakeVibrato = 10;
  float ShakeMix = 1.0f;
  // Easing of the ground turn; a smooth in-out without one.
  std::optional<engine::anim::FloatCurve> RotateAnimationCurve;
  float fadeTransitionMultiplier = 1.0f;
  bool IsSwitching = false;
  std::deque<SceneType> pendingSceneChain;
  std::shared_ptr<CardOptionRewards> pendingCardOptionRewards;
  // The scene to resume on the first frame in place of the run's save; with
  // neither, the start scene begins.
  std::optional<SavedSceneState> savedScene;

  // The scene state of the run's save (SceneDataBridge), when the game scene
  // has a save writer and there is a save.
  static std::optional<SavedSceneState> SavedSceneOfTheRun();

  // First frame: scenes left in the built scene go, then the saved scene or the start scene.
  void Start() override;

  void Switch(SceneType sceneType, SceneCallback Callback = {}) { AppendSwitchToCmd(sceneType, std::move(Callback)); }
  void AppendSwitchToCmd(SceneType type, SceneCallback callback);
  // Made at once, without animation; none (with an error) for a type without template.
  SceneBase* CreateInitialScene(SceneType type, SceneCallback callback);

  void SetPendingSceneChain(std::optional<std::vector<SceneType>> nextScenes,
                            std::shared_ptr<CardOptionRewards> cardOptionRewards);
  void ClearPendingSceneChain();
  std::vector<SceneType> GetPendingSceneChainSnapshot() const;
  const std::shared_ptr<CardOptionRewards>& GetPendingCardOptionRewards() const { return pendingCardOptionRewards; }
  bool HasPendingSceneChain() const { return !pendingSceneChain.empty(); }
  // The next chained scene (with the pending rewards), or the fallback when the chain is empty.
  void SwitchToNextChainedSceneOr(SceneType fallbackSceneType);
  void InitializeSceneWithPendingData(SceneType type, SceneBase* scene);

  // Whether the user setting asks for the animated form.
  static bool ShowSwitchAnimation();

 private:
  bool HasTemplate(SceneType type) const;
  SceneBase* MakeScene(SceneType type);
  bool TryRestoreScene();
  void PlainSwitch(SceneType type, const SceneCallback& callback);
  engine::Routine SwitchRoutine(SceneType type, SceneCallback callback);
  engine::Routine GroundTurn(engine::Ref<SceneBase> oldScene, engine::Ref<SceneBase> newScene);
  // Every scene under the switcher but the kept one goes, now and once more a frame later.
  void CleanupKeeping(SceneBase* kept);
  void DestroyScenesExcept(SceneBase* kept);
  void EndSwitch();
};

}  // namespace Game::Scene
