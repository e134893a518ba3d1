/*
 * Turns an environment asset into a shared, read-only record and keeps it by asset name. A lookup
 * goes through the cache first and reads the file only for a name not met before; a program-scope
 * reset empties the cache, so the next lookup reads again.
 */
#include "battle/BattleEnvironmentSO.h"

#include <map>

#include "engine/Log.h"
#include "engine/ResetList.h"

namespace Game::Scene::Battle {

std::shared_ptr<BattleEnvironmentSO> BattleEnvironmentSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("BattleEnvironmentSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto environment = std::make_shared<BattleEnvironmentSO>();
  environment->name = asset.name;
  reader.Read("groundPrefab", environment->groundPrefab);
  reader.Read("Music", environment->Music);
  // Both counts are bounded from 1 to 64, so a grid has at least one cell.
  reader.ReadCount("RowCount", environment->RowCount, 1, MaxGridSide);
  reader.ReadCount("ColCount", environment->ColCount, 1, MaxGridSide);
  reader.Read("PlantableRowList", environment->PlantableRowList);
  reader.Read("WaterRowList", environment->WaterRowList);
  reader.ForEachObject("specialGridList", [&](Quillmoor::AssetReader& cell) {
    GridSet set;
    cell.Read("row", set.row);
    cell.Read("col", set.col);
    cell.ReadEnum("type", set.type);
    environment->specialGridList.push_back(set);
  });
  reader.ReportUnknownKeys();
  return environment;
}

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
std::map<std::string, std::shared_ptr<const BattleEnvironmentSO>>& Cache() {
  static std::map<std::string, std::shared_ptr<const BattleEnvironmentSO>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const BattleEnvironmentSO> BattleEnvironmentSO::Find(const std::string& assetName) {
  if (assetName.empty()) return nullptr;
  auto it = Cache().find(assetName);
  if (it != Cache().end()) return it->second;
  std::shared_ptr<const BattleEnvironmentSO> found;
  if (auto asset = Quillmoor::LoadAssetFile("BattleEnvironmentSO", std::string(LoadPath) + "/" + assetName))
    found = Read(*asset);
  // A miss is stored too, as null: later lookups of that name return none without trying the file
  // again until the cache is cleared.
  Cache()[assetName] = found;
  return found;
}

// Holders of an earlier record keep it alive through their shared pointer, but a later lookup
// yields a different object.
void BattleEnvironmentSO::ClearCache() { Cache().clear(); }

namespace {

// The grounds load again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { BattleEnvironmentSO::ClearCache(); });

}  // namespace

}  // namespace Game::Scene::Battle
