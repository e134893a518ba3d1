#include "run/overworld/MapManager.h"

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"

namespace Game::Rogue {

void MapManager::InitRoomConfigs(const RoomTable& roomConfigs) { roomConfigsDic_ = roomConfigs; }

void MapManager::InitMap(int seed, const RoomTable& roomConfigs) {
  InitRoomConfigs(roomConfigs);
  map_ = std::make_unique<Game::Scene::OverWorld::Map>(mapSize.x, mapSize.y, seed, *roomConfigsDic_);
}

void MapManager::InitMap(const Game::Scene::OverWorld::MapSaveData& data, const RoomTable& roomConfigs) {
  if (!roomConfigsDic_) InitRoomConfigs(roomConfigs);
  map_ = std::make_unique<Game::Scene::OverWorld::Map>(data, *roomConfigsDic_);
}

void MapManager::StartGenerateNode() {
  if (!map_) {
    engine::Log::Error("cant find map");
    return;
  }
  if (mapRenderer_) mapRenderer_->GenerateNodeEntitys(*map_);
}

void MapManager::RemoveNodes() {
  if (mapRenderer_) mapRenderer_->RemoveAllNodes();
}

namespace {
// The map manager of the old scene no longer counts as the live one.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::RunManager,
                                      [] { MapManager::SetInstance(nullptr); });
}  // namespace

}  // namespace Game::Rogue
