// Holds the run's current overworld map: generates a new one from the run
// manager's seed and the map configuration's room table and size, or rebuilds a
// saved one, and hands it to the view when the overworld is shown.
#pragma once
#include <memory>
#include <optional>

#include "engine/Object.h"
#include "framework/BaseMonoManager.h"
#include "run/overworld/IMapRenderer.h"
#include "run/overworld/Map.h"

namespace Game::Rogue {

class MapManager : public Quillmoor::BaseMonoManager<MapManager> {
 public:
  struct Size {
    int x = 15;  // generated rows
    int y = 5;   // columns
  };
  using RoomTable = Game::Scene::OverWorld::MapNodeTypeMgr::RoomTable;

  Size mapSize;

  void InitRoomConfigs(const RoomTable& roomConfigs);
  void InitMap(int seed, const RoomTable& roomConfigs);
  // An existing room table is kept and the argument ignored.
  void InitMap(const Game::Scene::OverWorld::MapSaveData& data, const RoomTable& roomConfigs);
  // A hand-made map; without a valid definition (logged) a generated one from
  // the seed and the room table.
  void InitMap(const Game::Scene::OverWorld::ManualMapDefinition* manualDefinition, int seed,
               const RoomTable& roomConfigs);

  // The view (a behaviour) is held weakly: one destroyed before this manager (a scene torn
  // down in any order) reads as none.
  void SetMapRenderer(Game::Scene::OverWorld::IMapRenderer* renderer);
  Game::Scene::OverWorld::IMapRenderer* GetMapRenderer() const { return rendererLife_ ? mapRenderer_ : nullptr; }
  Game::Scene::OverWorld::Map* GetMap() const { return map_.get(); }
  // The view draws the map; "cant find map" without one.
  void StartGenerateNode();
  void RemoveNodes();

  // The view lets go of the nodes before the map goes.
  void OnDestroy() override { RemoveNodes(); }

 private:
  Game::Scene::OverWorld::IMapRenderer* mapRenderer_ = nullptr;
  engine::Ref<engine::Object> rendererLife_;
  std::unique_ptr<Game::Scene::OverWorld::Map> map_;
  std::optional<RoomTable> roomConfigsDic_;
};

}  // namespace Game::Rogue
