/*
 * Every way of starting a map goes through the same exchange: the view drops its nodes, then the
 * owned map is replaced. A missing definition, or one that raises ManualMapError, falls back to
 * the seeded path. Nothing is drawn here until StartGenerateNode passes the finished map to the
 * view.
 */
#include "run/overworld/MapManager.h"

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"

namespace Game::Rogue {

void MapManager::InitRoomConfigs(const RoomTable& roomConfigs) { roomConfigsDic_ = roomConfigs; }

void MapManager::InitMap(int seed, const RoomTable& roomConfigs) {
  InitRoomConfigs(roomConfigs);
  // The view's objects hold plain pointers to the old map's nodes, so they must unbind before the
  // assignment below destroys that map.
  RemoveNodes();
  map_ = std::make_unique<Game::Scene::OverWorld::Map>(mapSize.x, mapSize.y, seed, *roomConfigsDic_);
}

void MapManager::InitMap(const Game::Scene::OverWorld::MapSaveData& data, const RoomTable& roomConfigs) {
  if (!roomConfigsDic_) InitRoomConfigs(roomConfigs);
  RemoveNodes();
  map_ = std::make_unique<Game::Scene::OverWorld::Map>(data, *roomConfigsDic_);
}

void MapManager::InitMap(const Game::Scene::OverWorld::ManualMapDefinition* manualDefinition, int seed,
                         const RoomTable& roomConfigs) {
  if (!manualDefinition) {
    engine::Log::Error("[MapManager] ManualMapDefinition 为空，改用随机地图。");
    InitMap(seed, roomConfigs);
    return;
  }
  // An invalid definition must not end the run: the player gets a generated map instead.
  try {
    // Built before anything is removed, so a throw leaves the old map and its view intact until
    // the seeded fallback replaces them.
    auto built = std::make_unique<Game::Scene::OverWorld::Map>(manualDefinition, seed);
    RemoveNodes();
    map_ = std::move(built);
  } catch (const Game::Scene::OverWorld::ManualMapError& error) {
    engine::Log::Error(std::string("[MapManager] ") + error.what() + "，改用随机地图。");
    InitMap(seed, roomConfigs);
  }
}

void MapManager::SetMapRenderer(Game::Scene::OverWorld::IMapRenderer* renderer) {
  mapRenderer_ = renderer;
  // A null renderer, or one that is no engine::Object, leaves this reference empty, and
  // GetMapRenderer then returns null.
  rendererLife_ = dynamic_cast<engine::Object*>(renderer);
}

void MapManager::StartGenerateNode() {
  if (!map_) {
    engine::Log::Error("cant find map");
    return;
  }
  if (auto* renderer = GetMapRenderer()) renderer->GenerateNodeEntitys(*map_);
}

void MapManager::RemoveNodes() {
  if (auto* renderer = GetMapRenderer()) renderer->RemoveAllNodes();
}

namespace {
// The map manager of the old scene no longer counts as the live one.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::RunManager,
                                      [] { MapManager::SetInstance(nullptr); });
}  // namespace

}  // namespace Game::Rogue
