#include "battle/BattleConfig.h"

#include <algorithm>
#include <unordered_map>

#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"

namespace Game::Scene::Battle {

namespace {

std::shared_ptr<BattleConfig> ReadAfresh(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("BattleConfig", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  BattleType authoredType = BattleType::Normal;
  reader.ReadEnum("battleType", authoredType);
  std::shared_ptr<BattleConfig> config;
  if (authoredType == BattleType::Boss) config = std::make_shared<BossBattleConfig>();
  else config = std::make_shared<BattleConfig>();
  config->name = asset.name;
  config->battleType = authoredType;
  reader.ReadEnum("OpoonentType", config->OpoonentType);
  // The ground first: the enemies' places are checked against its grid.
  std::string environment;
  if (reader.Read("EnvironmentSO", environment) && !environment.empty()) {
    config->EnvironmentSO = BattleEnvironmentSO::Find(environment);
    if (!config->EnvironmentSO)
      reader.ReportError("EnvironmentSO", "no environment asset named \"" + environment + "\"");
  }
  const BattleEnvironmentSO* ground = config->EnvironmentSO.get();
  auto outside = [&](const std::string& place) {
    return place + " lies outside the " + std::to_string(ground->RowCount) + "x" + std::to_string(ground->ColCount) +
           " grid of " + ground->name + "; the enemy is left out";
  };

  reader.ForEachObject("initialCardConfig", [&](Quillmoor::AssetReader& entry) {
    BattleConfig::AcurateCardSet set;
    entry.Read("row", set.row);
    entry.Read("col", set.col);
    entry.ReadEnum("cardType", set.cardType);
    if (ground && (set.row < 0 || set.row >= ground->RowCount || set.col < 0 || set.col >= ground->ColCount))
      entry.ReportWarning("row", outside("cell " + std::to_string(set.row) + "," + std::to_string(set.col)));
    config->initialCardConfig.push_back(set);
  });
  reader.ForEachObject("turnList", [&](Quillmoor::AssetReader& entry) {
    BattleConfig::Turn turn;
    std::vector<int> columns;
    entry.ForEachObject("CardSetList", [&](Quillmoor::AssetReader& wave) {
      BattleConfig::CardSet set;
      wave.Read("col", set.col);
      wave.ReadEnum("type", set.type);
      // A wave places one enemy per column, the first entry of a column.
      if (ground && (set.col < 0 || set.col >= ground->ColCount))
        wave.ReportWarning("col", outside("column " + std::to_string(set.col)));
      else if (std::find(columns.begin(), columns.end(), set.col) != columns.end())
        wave.ReportWarning("col", "column " + std::to_string(set.col) + " already has an enemy in this wave; left out");
      columns.push_back(set.col);
      turn.CardSetList.push_back(set);
    });
    config->turnList.push_back(std::move(turn));
  });

  if (config->turnList.empty()) reader.ReportWarning("turnList", "no waves: the battle is won at once");
  reader.Read("OverrideMusic", config->OverrideMusic);
  reader.Read("OverrideMusicClip", config->OverrideMusicClip);
  reader.Read("AdditionalBattleSceneScriptList", config->AdditionalBattleSceneScriptList);
  reader.ReportUnknownKeys();
  return config;
}

// A battle as last read from one asset without a word in the log: what the
// read depends on (the asset's name and JSON, and the grid of the ground it
// checked the enemies' places against) and a pristine copy of the record. A
// start of the game reads every battle, so a process that starts it many times
// over reads each unchanged battle once.
struct KeptBattle {
  std::string name;
  nlohmann::ordered_json json;
  std::string ground;  // the environment's asset name, empty for none
  int groundRows = 0;
  int groundCols = 0;
  std::shared_ptr<const BattleConfig> made;
};

std::unordered_map<std::string, KeptBattle>& KeptBattles() {  // by resource path
  static std::unordered_map<std::string, KeptBattle> kept;
  return kept;
}

// A fresh record equal to what a read of the same asset would make now, or
// none when the ground it names no longer has the grid it was checked against.
std::shared_ptr<BattleConfig> CopyKept(const KeptBattle& kept) {
  std::shared_ptr<const BattleEnvironmentSO> ground;
  if (!kept.ground.empty()) {
    // Looked up as the read looks it up: the grounds load afresh on every start.
    ground = BattleEnvironmentSO::Find(kept.ground);
    if (!ground || ground->RowCount != kept.groundRows || ground->ColCount != kept.groundCols) return nullptr;
  }
  auto copy = kept.made->Copy();
  copy->EnvironmentSO = std::move(ground);
  return copy;
}

}  // namespace

std::shared_ptr<BattleConfig> BattleConfig::Read(const Quillmoor::AssetFile& asset) {
  auto& kept = KeptBattles();
  auto known = kept.find(asset.path);
  if (known != kept.end() && known->second.name == asset.name && known->second.json == asset.json)
    if (auto copy = CopyKept(known->second)) return copy;
  // A read that says anything is read again next time, so that it says it again.
  engine::LogWatch watch;
  auto config = ReadAfresh(asset);
  watch.Stop();
  if (watch.Logged() || !config) {
    if (known != kept.end()) kept.erase(known);
    return config;
  }
  KeptBattle entry{asset.name, asset.json, "", 0, 0, config->Copy()};
  if (const auto& ground = config->EnvironmentSO) {
    // Only a name found gives a ground.
    entry.ground = asset.json.at("EnvironmentSO").get<std::string>();
    entry.groundRows = ground->RowCount;
    entry.groundCols = ground->ColCount;
  }
  kept.insert_or_assign(asset.path, std::move(entry));
  return config;
}

void BattleConfig::RegisterLoader() {
  Game::Cards::ConfigLoader::SetBattleConfigReader(
      [](const Quillmoor::AssetFile& asset) -> std::shared_ptr<const BattleConfig> { return Read(asset); });
}

}  // namespace Game::Scene::Battle
