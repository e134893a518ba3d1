/*
 * Keeps one scene in play and replaces it on request. Start restores a saved scene or makes the
 * first one through CreateInitialScene. Later requests pass through AppendSwitchToCmd, which takes
 * IsSwitching and the input lock, then goes by PlainSwitch or by a command sequence around
 * SwitchRoutine, with GroundTurn between the scenes. Both ways run the caller's callback on the
 * new scene before it begins to enter, and call the old scene's OnExit before the new one's
 * OnEnter. The pending chain and its card rewards are used up one scene at a time by
 * SwitchToNextChainedSceneOr.
 */
#include "run/scenes/SceneSwitcher.h"

#include <exception>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "battle/SceneBattle.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LookRandom.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ISceneTransition.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/input/MyInput.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/store/SceneStore.h"

namespace Game::Scene {

namespace {

constexpr const char* kMissingScene = "[SceneSwitcher] 找不到对应场景";

// Runs `end` when the routine that owns it ends, finished or abandoned.
struct OnLeave {
  std::function<void()> end;
  // As a local of a coroutine this runs when the frame is destroyed, so a routine stopped halfway
  // cleans up just like one that reached its end.
  ~OnLeave() {
    if (end) end();
  }
};

// The callback's fault is the caller's: logged, and the switch goes on.
void RunCallback(const SceneSwitcher::SceneCallback& callback, SceneBase* scene) {
  if (!callback) return;
  try {
    callback(scene);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[SceneSwitcher] scene callback failed: ") + error.what());
  } catch (...) {
    engine::Log::Error("[SceneSwitcher] scene callback failed");
  }
}

// Maps 0 and 1 to plus and minus 90 degrees about x, 2 and 3 to plus and minus 90 degrees about z.
glm::quat QuarterTurn(int which) {
  const float angle = glm::radians(which % 2 == 0 ? 90.0f : -90.0f);
  return glm::angleAxis(angle, which < 2 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1));
}

}  // namespace

void SceneSwitcher::Start() {
  // Scenes already placed under the switcher go first, so that the restored or initial scene is
  // the only one.
  DestroyScenesExcept(nullptr);
  // A restore also answers false when its scene could not be made, so the start scene stands in
  // for that case too.
  if (!TryRestoreScene()) CreateInitialScene(StartSceneType, {});
}

bool SceneSwitcher::ShowSwitchAnimation() { return Quillmoor::UserSetting::ShouldUseSwitchAnimation; }

bool SceneSwitcher::HasTemplate(SceneType type) const {
  auto it = objects.find(type);
  return it != objects.end() && it->second;
}

// The type must have passed HasTemplate: at() throws for an unknown type, and the template is
// dereferenced unchecked. An instance without a SceneBase is destroyed again and null returned.
SceneBase* SceneSwitcher::MakeScene(SceneType type) {
  engine::GameObject* object = engine::Instantiate(*objects.at(type), &transform());
  SceneBase* scene = object->GetComponent<SceneBase>();
  if (!scene) {
    engine::Log::Error(std::string("[SceneSwitcher] scene template without a scene: ") +
                       Quillmoor::EnumToString(type));
    engine::Destroy(object);
  }
  return scene;
}

// Makes a scene with no old one to leave, for the start, a restore and a switch that finds no
// current scene. The type and currentScene are set before the callback, so the callback already
// sees the new state. OnBeginEnter is started but not awaited; OnEnter follows in the same call.
SceneBase* SceneSwitcher::CreateInitialScene(SceneType type, SceneCallback callback) {
  if (!HasTemplate(type)) {
    engine::Log::Error(std::string(kMissingScene) + ": " + Quillmoor::EnumToString(type));
    return nullptr;
  }
  SceneBase* scene = MakeScene(type);
  if (!scene) return nullptr;
  CurrentSceneType = type;
  currentScene = scene;
  RunCallback(callback, scene);
  StartCoroutine(scene->OnBeginEnter());
  scene->OnEnter();
  CleanupKeeping(scene);
  return scene;
}

std::optional<SavedSceneState> SceneSwitcher::SavedSceneOfTheRun() {
  const Game::Rogue::SaveData* save = Game::Rogue::SceneDataBridge::saveData.get();
  // Without a save, as in a new run, or without the save manager there is nothing to restore.
  if (!save || !Game::Rogue::SaveManager::Instance()) return std::nullopt;
  SavedSceneState saved;
  saved.currentSceneType = save->currentSceneType;
  saved.battleConfig = Game::Rogue::SaveManager::LoadBattleConfig(save);
  saved.pendingSceneChain = save->pendingSceneChain;
  const auto rewards = Game::Rogue::SaveManager::LoadCardOptionRewards(save);
  saved.cardOptionRewards = std::make_shared<CardOptionRewards>(rewards.begin(), rewards.end());
  return saved;
}

bool SceneSwitcher::TryRestoreScene() {
  // The state is moved out and cleared before use, so it is restored at most once. It takes
  // precedence over the run's save, which is read only when no such state was set.
  std::optional<SavedSceneState> pending = std::move(savedScene);
  savedScene.reset();
  if (!pending) pending = SavedSceneOfTheRun();
  if (!pending) return false;
  const SavedSceneState saved = std::move(*pending);
  // The chain and rewards go in before any scene is made, because the card choice's callback below
  // reads its groups from them.
  SetPendingSceneChain(saved.pendingSceneChain, saved.cardOptionRewards);
  switch (saved.currentSceneType) {
    case SceneType::Battle: {
      // The configuration itself comes first and a lookup by name second; when both fail the run
      // falls back to the overworld.
      auto config = saved.battleConfig ? saved.battleConfig
                                       : Game::Cards::ConfigLoader::FindBattleAsset(saved.battleConfigName);
      if (!config) {
        engine::Log::Warning("[SceneSwitcher] 存档中的 BattleConfig 丢失，回退到 OverWorld。");
        return CreateInitialScene(SceneType::OverWorld, {}) != nullptr;
      }
      if (auto* run = Game::Rogue::RogueManager::Instance()) run->SetLastBattleConfig(config);
      return CreateInitialScene(SceneType::Battle, [config](SceneBase* scene) {
               if (auto* battle = dynamic_cast<Game::Scene::Battle::SceneBattle*>(scene)) battle->Init(config);
             }) != nullptr;
    }
    case SceneType::OverWorld:
      // The map is where a chain ends, so a leftover one must not lead the next battle's win
      // astray.
      ClearPendingSceneChain();
      return CreateInitialScene(SceneType::OverWorld, {}) != nullptr;
    case SceneType::CardOption:
      return CreateInitialScene(SceneType::CardOption, [this](SceneBase* scene) {
               InitializeSceneWithPendingData(SceneType::CardOption, scene);
             }) != nullptr;
    case SceneType::Store:
    {
      // The saved offers, from the run's save: a store is saved only while it is open.
      const Game::Rogue::SaveData* save = Game::Rogue::SceneDataBridge::saveData.get();
      const Game::Rogue::StoreSaveData* store = Game::Rogue::SaveManager::LoadStoreSaveData(save);
      std::optional<Game::Rogue::StoreSaveData> offers;
      // Copied into the callback, so the store does not depend on the save staying in the bridge.
      // Without saved offers the store opens without Init.
      if (store) offers = *store;
      return CreateInitialScene(SceneType::Store, [offers](SceneBase* scene) {
               if (auto* shop = dynamic_cast<Game::Scene::Store::SceneStore*>(scene); shop && offers) shop->Init(*offers);
             }) != nullptr;
    }
    default:
      return CreateInitialScene(saved.currentSceneType, {}) != nullptr;
  }
}

void SceneSwitcher::AppendSwitchToCmd(SceneType type, SceneCallback callback) {
  // Tested before the flag and the lock are taken, so a request for an unknown scene leaves
  // nothing to give back.
  if (!HasTemplate(type)) {
    engine::Log::Error(kMissingScene);
    return;
  }
  // Only one switch runs at a time; a request made meanwhile is dropped together with its
  // callback, not queued.
  if (IsSwitching) return;
  IsSwitching = true;
  // Both forms hold input from the request on: nothing acts on the old scene
  // while it is being left, in the plain form's fade as in the animated turn.
  MyInput::Lock(SwitchSceneHandle);
  engine::Ref<SceneSwitcher> self(this);
  if (!ShowSwitchAnimation()) {
    Quillmoor::ISceneTransition* transition = Quillmoor::Service<Quillmoor::ISceneTransition>::Get();
    // Without a transition the scenes change inside this very call, so the callback has run by the
    // time it returns.
    if (!transition) {
      PlainSwitch(type, callback);
      // Still switching for the rest of the frame: a second request in it is dropped.
      StartCoroutine(engine::MakeRoutine([self]() -> engine::Routine {
        OnLeave leave{[self] {
          if (self) self->EndSwitch();
        }};
        co_await engine::NextFrame{};
      }));
      return;
    }
    // Shared by the fade's callback and the watching routine below, to tell whether the scenes
    // were changed. Whichever comes first sets off the only PlainSwitch.
    auto ran = std::make_shared<bool>(false);
    transition->FadeTransition(
        [self, ran, type, callback] {
          *ran = true;
          if (self) self->PlainSwitch(type, callback);
        },
        fadeTransitionMultiplier);
    // Watches the fade frame by frame and ends the switch when it is over. The service is looked
    // up again each time, as it may have gone meanwhile; that counts as the end of the fade.
    StartCoroutine(engine::MakeRoutine([self, ran, type, callback]() -> engine::Routine {
      OnLeave leave{[self] {
        if (self) self->EndSwitch();
      }};
      for (;;) {
        co_await engine::NextFrame{};
        Quillmoor::ISceneTransition* running = Quillmoor::Service<Quillmoor::ISceneTransition>::Get();
        if (running && running->IsTransitioning()) continue;
        // A transition that dropped the request never ran it: switch without one.
        if (!*ran && self) self->PlainSwitch(type, callback);
        break;
      }
    }));
    return;
  }
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GetSequence();
  const float untilEnd = Quillmoor::Cmd::kWaitForEnd;
  sequence->AppendCmd([] { MyInput::Lock(SwitchSceneHandle); }, untilEnd);
  sequence->AppendCmd(SwitchRoutine(type, std::move(callback)), untilEnd);
  // The input lock and the flag are given back only after the switch routine, which this wait
  // holds the sequence for.
  sequence->AppendWaitPrecedingCmd();
  sequence->AppendCmd([] { MyInput::ReleaseLock(SwitchSceneHandle); }, untilEnd);
  sequence->AppendCmd(
      [self] {
        if (self) self->IsSwitching = false;
      },
      untilEnd);
  sequence->StartExecute();
}

void SceneSwitcher::EndSwitch() {
  MyInput::ReleaseLock(SwitchSceneHandle);
  IsSwitching = false;
}

// Changes the scenes within one call: the old scene's exit and the new one's enter routine are
// started but not awaited. The caller has checked the template and ends the switch afterwards.
void SceneSwitcher::PlainSwitch(SceneType type, const SceneCallback& callback) {
  if (!currentScene) {
    CreateInitialScene(type, callback);
    return;
  }
  engine::Ref<SceneBase> old = currentScene;
  DestroyScenesExcept(old.Get());
  StartCoroutine(old->OnBeginExit());
  // The old scene's exit may give back every input handle; the switch keeps its own.
  MyInput::Lock(SwitchSceneHandle);
  SceneBase* fresh = MakeScene(type);
  if (!fresh) return;
  // The callback sees the new type but still the old currentScene, unlike in CreateInitialScene.
  CurrentSceneType = type;
  RunCallback(callback, fresh);
  StartCoroutine(fresh->OnBeginEnter());
  currentScene = fresh;
  // Tested again because the callback and the started routines may have destroyed the old scene.
  if (old) {
    old->OnExit();
    old->gameObject()->SetActive(false);
  }
  fresh->OnEnter();
  if (old) engine::Destroy(old->gameObject());
  CleanupKeeping(fresh);
}

// The animated switch: the old scene's exit, the new scene's OnBeginEnter and the turn of the
// grounds are each awaited in this order, and OnEnter comes last. Scenes are held as Refs and
// tested after each wait, since any of them may be destroyed in between.
engine::Routine SceneSwitcher::SwitchRoutine(SceneType type, SceneCallback callback) {
  engine::Ref<SceneSwitcher> self(this);
  // Clears the flag even when the routine is abandoned halfway; otherwise each later request would
  // be dropped.
  OnLeave leave{[self] {
    if (self) self->IsSwitching = false;
  }};
  if (!currentScene) {
    CreateInitialScene(type, callback);
    co_return;
  }
  engine::Ref<SceneBase> old = currentScene;
  DestroyScenesExcept(old.Get());
  // The old scene's exit may give back every input handle (the battle's does):
  // the switch takes its own again at once and after each frame of the exit.
  engine::Coroutine exit = StartCoroutine(old->OnBeginExit());
  MyInput::Lock(SwitchSceneHandle);
  while (exit.IsRunning()) {
    co_await engine::NextFrame{};
    MyInput::Lock(SwitchSceneHandle);
  }
  if (!self) co_return;
  // Raised for the turn only and set back to 0 once the grounds are in place.
  if (switchObservationCamera) switchObservationCamera->priority = ObservationCameraPriority;
  engine::Ref<SceneBase> fresh = MakeScene(type);
  if (!fresh) co_return;
  CurrentSceneType = type;
  RunCallback(callback, fresh.Get());
  if (fresh) co_await fresh->OnBeginEnter();
  if (!self || !fresh) co_return;
  // currentScene changes only after the new scene's OnBeginEnter has ended, though
  // CurrentSceneType changed before the callback; until here the two name different scenes.
  currentScene = fresh;
  co_await GroundTurn(old, fresh);
  if (!self) co_return;
  if (switchObservationCamera) switchObservationCamera->priority = 0;
  if (old) {
    old->OnExit();
    old->gameObject()->SetActive(false);
    engine::Destroy(old->gameObject());
  }
  CleanupKeeping(fresh.Get());
  if (fresh) fresh->OnEnter();
}

// Turns both grounds about the pivot like two faces of a cube: the new one starts a quarter turn
// away and swings into its place while the old one swings out. Without a pivot, or when either
// scene has no ground, there is no turn and the switch simply goes on.
engine::Routine SceneSwitcher::GroundTurn(engine::Ref<SceneBase> oldScene, engine::Ref<SceneBase> newScene) {
  engine::Ref<engine::GameObject> pivotObject = groundSwitchRoot;
  if (!pivotObject || !oldScene || !newScene) co_return;
  engine::Ref<engine::GameObject> oldGround = oldScene->GetGroundObject();
  engine::Ref<engine::GameObject> newGround = newScene->GetGroundObject();
  if (!oldGround || !newGround) co_return;
  engine::Transform& pivot = pivotObject->transform();
  const glm::quat identity(1, 0, 0, 0);
  // The grounds must be attached to an unturned pivot, or the final rotation would not bring the
  // new one back to its place.
  pivot.SetRotation(identity);
  const glm::quat turn = QuarterTurn(engine::LookRandom::Range(0, 4));

  oldGround->transform().SetRotation(identity);
  // The new ground starts a quarter turn away about the pivot.
  const glm::vec3 centre = pivot.position();
  engine::Transform& incoming = newGround->transform();
  // With a turn of +90 degrees about x, a ground at offset (0, -1, 0) from the pivot starts at (0,
  // 0, -1). The pivot's inverse turn later carries it back to (0, -1, 0), in the rotation it had
  // at first.
  incoming.SetPosition(centre + turn * (incoming.position() - centre));
  incoming.SetRotation(turn * incoming.rotation());

  engine::tween::ShakeSettings shake;
  shake.strength = glm::vec3(ShakeStrength);
  shake.vibrato = ShakeVibrato;
  shake.randomness = 90.0f;
  shake.fadeOut = true;
  engine::tween::ShakeRotation(oldGround->transform(), ShakeDuration, shake);
  // ShakeMix is the share of the shake that passes before the turn begins; below 1 the two
  // overlap.
  co_await engine::WaitSeconds{ShakeDuration * ShakeMix};
  if (!pivotObject || !oldGround || !newGround) co_return;

  // Noted before both grounds move under the pivot, to hand them back afterwards.
  engine::Transform* oldParent = oldGround->transform().parent();
  engine::Transform* newParent = newGround->transform().parent();
  oldGround->transform().SetParent(&pivot, true);
  newGround->transform().SetParent(&pivot, true);
  const glm::quat back = glm::inverse(turn);
  const float duration = SwitchDuration;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await engine::NextFrame{};
    if (!pivotObject) co_return;
    elapsed += engine::Time::deltaTime;
    // A long last frame can overshoot the duration; the clamp keeps the curve's input at 1 at
    // most.
    const float t = std::min(1.0f, elapsed / duration);
    const float eased = RotateAnimationCurve ? RotateAnimationCurve->Sample(t)
                                             : engine::tween::Evaluate(engine::tween::Ease::InOutCubic, t);
    pivot.SetRotation(glm::slerp(identity, back, eased));
  }
  // Sets the exact end, whatever value the curve has at 1 and also when the duration is 0 and the
  // loop never ran.
  pivot.SetRotation(back);
  // Each ground goes back under its own scene where the turn left it.
  if (oldGround && oldScene) oldGround->transform().SetParent(oldParent, true);
  if (newGround && newScene) newGround->transform().SetParent(newParent, true);
  // Only after the grounds have left the pivot; as its children they would be turned back with it.
  pivot.SetRotation(identity);
  co_await engine::NextFrame{};
}

// Null keeps none. Children without a SceneBase are left alone, and so are scenes already marked
// for destruction. The rest are switched off at once, so they do not show or act until the
// destruction takes effect.
void SceneSwitcher::DestroyScenesExcept(SceneBase* kept) {
  for (engine::Transform* child : transform().children()) {
    SceneBase* scene = child->gameObject()->GetComponent<SceneBase>();
    if (!scene || scene == kept || scene->IsDestroyRequested()) continue;
    child->gameObject()->SetActive(false);
    engine::Destroy(child->gameObject());
  }
}

// Sweeps now and once more a frame later, which also catches a scene that was added under the
// switcher in between. The second sweep is left out when the kept scene is no longer the current
// one.
void SceneSwitcher::CleanupKeeping(SceneBase* kept) {
  DestroyScenesExcept(kept);
  engine::Ref<SceneSwitcher> self(this);
  engine::Ref<SceneBase> keep(kept);
  StartCoroutine(engine::MakeRoutine([self, keep]() -> engine::Routine {
    co_await engine::NextFrame{};
    // A switch begun meanwhile looks after its own scenes.
    if (self && keep && !self->IsSwitching && self->currentScene == keep) self->DestroyScenesExcept(keep.Get());
  }));
}

// Replaces the chain and the rewards together. No list gives an empty chain, but the rewards are
// still stored.
void SceneSwitcher::SetPendingSceneChain(std::optional<std::vector<SceneType>> nextScenes,
                                         std::shared_ptr<CardOptionRewards> cardOptionRewards) {
  pendingSceneChain.clear();
  if (nextScenes)
    for (SceneType type : *nextScenes) pendingSceneChain.push_back(type);
  pendingCardOptionRewards = std::move(cardOptionRewards);
}

void SceneSwitcher::ClearPendingSceneChain() {
  pendingSceneChain.clear();
  pendingCardOptionRewards.reset();
}

std::vector<SceneType> SceneSwitcher::GetPendingSceneChainSnapshot() const {
  return std::vector<SceneType>(pendingSceneChain.begin(), pendingSceneChain.end());
}

// Each call uses up one scene. With the chain Chest, CardOption the first call opens Chest and
// saves it with CardOption still to come, the second opens CardOption and saves an empty rest, and
// the third drops the rewards and goes to the fallback.
void SceneSwitcher::SwitchToNextChainedSceneOr(SceneType fallbackSceneType) {
  if (pendingSceneChain.empty()) {
    ClearPendingSceneChain();
    Switch(fallbackSceneType);
    return;
  }
  const SceneType next = pendingSceneChain.front();
  // Taken off before the switch, so the snapshot saved in the callback holds only what comes after
  // this scene.
  pendingSceneChain.pop_front();
  engine::Ref<SceneSwitcher> self(this);
  Switch(next, [self, next](SceneBase* scene) {
    if (!self) return;
    // The scene gets its rewards before the save is made, and both come from the same pending
    // list.
    self->InitializeSceneWithPendingData(next, scene);
    auto* run = Game::Rogue::RogueManager::Instance();
    if (!run) return;
    const std::vector<SceneType> rest = self->GetPendingSceneChainSnapshot();
    Game::Scene::Battle::RewardGroups rewards;
    if (const auto& pending = self->pendingCardOptionRewards) rewards.assign(pending->begin(), pending->end());
    run->SaveCurrent(next, nullptr, &rewards, nullptr, &rest);
  });
}

void SceneSwitcher::InitializeSceneWithPendingData(SceneType type, SceneBase* scene) {
  // Only the card choice takes pending data. It shares the list with the switcher instead of
  // copying it, so a change made through either is seen by both.
  if (type != SceneType::CardOption) return;
  if (auto* cardOption = dynamic_cast<SceneCardOption*>(scene)) cardOption->rewards = pendingCardOptionRewards;
}

}  // namespace Game::Scene
