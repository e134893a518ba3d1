#include "battle/BattleEnvironmentSO.h"

#include <map>

#include "engine/Log.h"

namespace Game::Scene::Battle {

bool ReadIntList(Quillmoor::AssetReader& reader, std::string_view key, std::vector<int>& values) {
  const auto* json = reader.Take(key);
  if (!json) return false;
  if (!json->is_array()) {
    reader.ReportError(key, "expected a list of whole numbers");
    return false;
  }
  values.clear();
  for (const auto& item : *json) {
    if (!item.is_number_integer()) {
      reader.ReportError(key, "expected a list of whole numbers");
      continue;
    }
    values.push_back(item.get<int>());
  }
  return true;
}

std::shared_ptr<BattleEnvironmentSO> BattleEnvironmentSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("BattleEnvironmentSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto environment = std::make_shared<BattleEnvironmentSO>();
  environment->name = asset.name;
  reader.Read("groundPrefab", environment->groundPrefab);
  reader.Read("Music", environment->Music);
  reader.Read("RowCount", environment->RowCount);
  reader.Read("ColCount", environment->ColCount);
  ReadIntList(reader, "PlantableRowList", environment->PlantableRowList);
  ReadIntList(reader, "WaterRowList", environment->WaterRowList);
  if (const auto* list = reader.Take("specialGridList")) {
    if (!list->is_array()) {
      reader.ReportError("specialGridList", "expected a list");
    } else {
      for (size_t i = 0; i < list->size(); ++i) {
        auto cell = reader.Child("specialGridList[" + std::to_string(i) + "]", (*list)[i]);
        if (!cell.IsObject()) continue;
        GridSet set;
        cell.Read("row", set.row);
        cell.Read("col", set.col);
        cell.ReadEnum("type", set.type);
        cell.ReportUnknownKeys();
        environment->specialGridList.push_back(set);
      }
    }
  }
  if (environment->RowCount <= 0 || environment->ColCount <= 0)
    reader.ReportError("RowCount", "the grid needs at least one row and one column");
  reader.ReportUnknownKeys();
  return environment;
}

namespace {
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
  Cache()[assetName] = found;
  return found;
}

void BattleEnvironmentSO::ClearCache() { Cache().clear(); }

}  // namespace Game::Scene::Battle
