/*
 * Brings the run's map on stage and takes it off again. OnBeginEnter starts the music and builds
 * the ground, OnEnter has the MapManager draw its nodes through this scene's renderer and then
 * fits the camera's confiner to them, and OnBeginExit undoes this in timed steps. HasRunMap
 * decides between the map and the single battle window, whose battle LeadOn opens. A missing
 * reference or manager skips its own step and leaves the rest working.
 */
#include "run/scenes/SceneOverWorld.h"

#include <algorithm>

#include "battle/SceneBattle.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "framework/UserSetting.h"
#include "framework/audio/MusicManager.h"
#include "run/RogueManager.h"
#include "run/overworld/CameraController.h"
#include "run/overworld/Map.h"
#include "run/overworld/MapManager.h"
#include "run/overworld/MapNodeIconTipSUI.h"
#include "run/overworld/MapRenderer.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Scene {

bool SceneOverWorld::HasRunMap() {
  const auto* maps = Game::Rogue::MapManager::Instance();
  return maps && maps->GetMap();
}

engine::Routine SceneOverWorld::OnBeginEnter() {
  // The music comes before the map check, so it plays for the lone battle window too.
  if (Music)
    if (auto* music = Quillmoor::Audio::MusicManager::Instance()) music->PlayMusic(Music, true);
  if (!HasRunMap()) co_return;
  InitGround();
  if (groundAnimator && SceneSwitcher::ShowSwitchAnimation()) groundAnimator->Play(GroundEnterState);
  co_return;
}

// Replaces the ground with a new instance of the map configuration's view. The old animator is
// dropped first, so after any of the logged failures groundAnimator stays empty and the enter and
// exit animations are passed over.
void SceneOverWorld::InitGround() {
  if (groundAnimator) {
    engine::Destroy(groundAnimator->gameObject());
    groundAnimator.Reset();
  }
  auto* rogue = Game::Rogue::RogueManager::Instance();
  if (!rogue) {
    engine::Log::Error("Not Found RogueManager");
    return;
  }
  if (!rogue->currentMapConfig) {
    engine::Log::Error("Not Found map config");
    return;
  }
  const engine::Template* view = rogue->currentMapConfig->OverWorldViewPrefab.empty()
                                     ? nullptr
                                     : engine::Templates::TryLoad(rogue->currentMapConfig->OverWorldViewPrefab);
  if (!view) {
    engine::Log::Error("Not Found OverWorldViewPrefab");
    return;
  }
  // Without a ground holder the view hangs under the scene itself.
  engine::GameObject* object = engine::Instantiate(*view, ground ? &ground->transform() : &transform());
  if (!object) {
    engine::Log::Error("view Generate Failed");
    return;
  }
  auto* animator = object->GetComponentInChildren<engine::anim::Animator>();
  if (!animator) {
    engine::Log::Error("view prefab dont have a animator");
    return;
  }
  groundAnimator = animator;
}

void SceneOverWorld::OnEnter() {
  ChildObjectEnterAnimation();
  if (battleWindow) battleWindow->SetActive(!HasRunMap());
  auto* maps = Game::Rogue::MapManager::Instance();
  if (maps && mapRenderer) {
    // The manager gets this scene's renderer before it generates the nodes, and the confiner is
    // fitted after that, before the camera is put at the far end of its range.
    maps->SetMapRenderer(mapRenderer.Get());
    maps->StartGenerateNode();
    FitConfinerToMap();
    if (cameraController) cameraController->SetPosX(mapRenderer->MaxCameraX);
  }
  if (vCamera) vCamera->priority = LiveCameraPriority;
  if (mapNodeIconTipSUI) {
    mapNodeIconTipSUI->gameObject()->SetActive(HasRunMap());
    if (HasRunMap()) mapNodeIconTipSUI->Show();
  }
}

// Sets the confiner's x extent from the first to the last layer; y and z stay as they were. For
// layers at x 2 and 20 and an unturned box at the origin with scale 2, the world centre 11 becomes
// local 5.5 and the width 18 becomes 9.
void SceneOverWorld::FitConfinerToMap() {
  const auto* maps = Game::Rogue::MapManager::Instance();
  if (!cameraController || !cameraController->confiner3D || !mapRenderer || !maps || !maps->GetMap()) return;
  engine::BoxCollider& box = *cameraController->confiner3D;
  const float first = mapRenderer->LayerX(0);
  // The clamp keeps the index at 0 for a map without layers; first and last then agree and the
  // width is 0.
  const float last = mapRenderer->LayerX(std::max(0, maps->GetMap()->LayerCount() - 1));
  const float along = box.transform().lossyScale().x;
  // A box scaled to nothing has no local width to compute; the division below needs this return.
  if (along == 0.0f) return;
  // In the box's own space, which the template keeps unturned.
  const glm::vec3 local = box.transform().InverseTransformPoint(glm::vec3((first + last) * 0.5f, 0.0f, 0.0f));
  box.center.x = local.x;
  box.size.x = (last - first) / along;
}

engine::Routine SceneOverWorld::OnBeginExit() {
  if (vCamera) vCamera->priority = 0;
  if (mapNodeIconTipSUI) mapNodeIconTipSUI->Hide();
  // The scene can be destroyed during the waits: the switcher's PlainSwitch starts this routine
  // without awaiting it and destroys the scene in the same call. So self is tested after each wait
  // before a member is touched.
  engine::Ref<SceneOverWorld> self(this);
  co_await engine::WaitSeconds{0.3f};
  if (!self) co_return;
  if (auto* maps = Game::Rogue::MapManager::Instance()) maps->RemoveNodes();
  co_await engine::WaitSeconds{0.2f};
  if (!self) co_return;
  ChildObjectExitAnimation();
  if (groundAnimator && SceneSwitcher::ShowSwitchAnimation()) groundAnimator->CrossFade(GroundExitState, 0.1f);
  co_await engine::NextFrame{};
}

void SceneOverWorld::LeadOn() {
  auto config = Game::Cards::ConfigLoader::FindBattleAsset(nextBattleName);
  if (!config) {
    engine::Log::Error("[SceneOverWorld] no battle named \"" + nextBattleName + "\"");
    return;
  }
  // The configuration is captured by value, which keeps it alive until the new scene exists and is
  // initialised with it.
  if (auto* switcher = SceneSwitcher::Instance())
    switcher->Switch(SceneType::Battle, [config](SceneBase* scene) {
      if (auto* battle = dynamic_cast<Game::Scene::Battle::SceneBattle*>(scene)) battle->Init(config);
    });
}

}  // namespace Game::Scene
