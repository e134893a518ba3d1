/*
 * Starts the store's music and camera, then builds a StoreController that fills the shelves. Init
 * has to come before OnEnter to have any effect, because the saved offers are read there once to
 * choose between restoring a store and drawing a new one.
 */
#include "run/scenes/store/SceneStore.h"

#include "engine/camera/VirtualCamera.h"
#include "framework/Service.h"
#include "framework/audio/MusicManager.h"
#include "run/scenes/ISceneDialogs.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/store/StoreController.h"
#include "run/scenes/store/StoreRenderer.h"

namespace Game::Scene::Store {

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// StoreController type, which the header only declares.
SceneStore::SceneStore() = default;
SceneStore::~SceneStore() = default;

engine::Routine SceneStore::OnBeginEnter() {
  if (Music)
    if (auto* music = Quillmoor::Audio::MusicManager::Instance()) music->PlayMusic(Music, true);
  co_await engine::NextFrame{};
}

void SceneStore::OnEnter() {
  ChildObjectEnterAnimation();
  if (vCamera) vCamera->priority = LiveCameraPriority;
  _storeController = _storeSaveData ? std::make_unique<StoreController>(_renderer.Get(), &*_storeSaveData)
                                    : std::make_unique<StoreController>(_renderer.Get());
}

engine::Routine SceneStore::OnBeginExit() {
  ChildObjectExitAnimation();
  if (vCamera) vCamera->priority = 0;
  co_await engine::NextFrame{};
  if (auto* button = Quillmoor::Service<IConfirmButton>::Get()) button->HideButton();
}

void SceneStore::Exit() {
  if (exited_) return;
  exited_ = true;
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene::Store
