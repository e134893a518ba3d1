// The store (scene type Store): three creature cards, three skill cards and up
// to three items for money, and the paid card removal. The offers are saved when
// the store opens, so a resumed run shows the same store; leaving goes back to
// the map.
#pragma once
#include <memory>
#include <optional>

#include "engine/Object.h"
#include "framework/scene/SceneBase.h"
#include "run/save/SaveData.h"

namespace engine {
class AudioClip;
class VirtualCamera;
}  // namespace engine

namespace Game::Scene::Store {

class StoreController;
class StoreRenderer;

class SceneStore : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;

  engine::Ref<engine::VirtualCamera> vCamera;
  engine::Ref<StoreRenderer> _renderer;
  std::unique_ptr<StoreController> _storeController;
  std::optional<Game::Rogue::StoreSaveData> _storeSaveData;
  std::shared_ptr<engine::AudioClip> Music;

  SceneStore();
  ~SceneStore() override;

  // The saved store of a resumed run.
  void Init(const Game::Rogue::StoreSaveData& storeSaveData) { _storeSaveData = storeSaveData; }

  engine::Routine OnBeginEnter() override;
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

  // Back to the map; acts once.
  void Exit();

 private:
  bool exited_ = false;
};

}  // namespace Game::Scene::Store
