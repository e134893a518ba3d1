/*
 * Turns map assets into configurations: LoadAll walks a folder, Read parses one asset, and
 * ReadPool looks up the battle names among the loaded battles. The lookup happens during reading,
 * so the battles have to be loaded before the maps. A bad entry inside an asset is reported and
 * the rest of the map is kept. Only an asset that is not an object gives no configuration, and
 * LoadAll leaves it out.
 */
#include "run/MapConfigSO.h"

#include "battle/BattleConfig.h"
#include "cards/config/ConfigLoader.h"
#include "engine/Resources.h"
#include "run/overworld/MapSaveData.h"

namespace Game::Rogue {

namespace {

using Game::Scene::OverWorld::MapNodeType;

// Keeps the order of the names, and a name listed twice goes in twice. The report gives the index
// in the asset's list, not in the pool: an unknown third name of WeakEnemyPool is reported as
// WeakEnemyPool[2].
void ReadPool(Quillmoor::AssetReader& reader, const char* key, MapConfigSO::BattlePool& pool) {
  std::vector<std::string> names;
  reader.Read(key, names);
  for (size_t i = 0; i < names.size(); ++i) {
    if (auto battle = Game::Cards::ConfigLoader::FindBattleAsset(names[i])) pool.push_back(std::move(battle));
    else reader.ReportError(std::string(key) + "[" + std::to_string(i) + "]", "no battle named \"" + names[i] + "\"");
  }
}

}  // namespace

std::shared_ptr<MapConfigSO> MapConfigSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("MapConfigSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto config = std::make_shared<MapConfigSO>();
  config->name = asset.name;
  reader.ReadCount("rows", config->rows, 1, Game::Scene::OverWorld::MapSaveData::MaxRows);
  reader.ReadCount("columns", config->columns, 1, Game::Scene::OverWorld::MapSaveData::MaxColumns);
  reader.Read("OverWorldViewPrefab", config->OverWorldViewPrefab);
  ReadPool(reader, "WeakEnemyPool", config->WeakEnemyPool);
  ReadPool(reader, "StrongEnemyPool", config->StrongEnemyPool);
  ReadPool(reader, "EliteEnemyPool", config->EliteEnemyPool);
  ReadPool(reader, "BossEnemyPool", config->BossEnemyPool);
  reader.ForEachObject("_roomConfigs", [&](Quillmoor::AssetReader& room) {
    MapNodeType type = MapNodeType::UnInit;
    // The type is the key of the room table, so a room without a readable one has nowhere to be
    // filed.
    if (!room.ReadEnum("type", type)) {
      room.ReportError("type", "a room needs the node type it configures");
      return;
    }
    Game::Scene::OverWorld::MapNodeTypeMgr::RoomTypeConfig rule;
    room.Read("Count", rule.Count);
    room.Read("StartLayer", rule.StartLayer);
    room.Read("ShouldCheckNear", rule.ShouldCheckNear);
    if (!config->_roomConfigs.TryAdd(type, rule))
      room.ReportError("type", "the room type " + Quillmoor::EnumToString(type) + " is configured twice");
  });
  reader.ReportUnknownKeys();
  return config;
}

std::vector<std::shared_ptr<const MapConfigSO>> MapConfigSO::LoadAll(const std::string& folder) {
  std::vector<std::shared_ptr<const MapConfigSO>> configs;
  for (const auto& path : engine::Resources::ListFolder(folder))
    if (auto asset = Quillmoor::LoadAssetFile("MapConfigSO", path))
      if (auto config = Read(*asset)) configs.push_back(std::move(config));
  return configs;
}

}  // namespace Game::Rogue
