#include "battle/BattleConfig.h"

#include <algorithm>

#include "cards/config/ConfigLoader.h"

namespace Game::Scene::Battle {

std::shared_ptr<BattleConfig> BattleConfig::Read(const Quillmoor::AssetFile& asset) {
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
    AcurateCardSet set;
    entry.Read("row", set.row);
    entry.Read("col", set.col);
    entry.ReadEnum("cardType", set.cardType);
    if (ground && (set.row < 0 || set.row >= ground->RowCount || set.col < 0 || set.col >= ground->ColCount))
      entry.ReportWarning("row", outside("cell " + std::to_string(set.row) + "," + std::to_string(set.col)));
    config->initialCardConfig.push_back(set);
  });
  reader.ForEachObject("turnList", [&](Quillmoor::AssetReader& entry) {
    Turn turn;
    std::vector<int> columns;
    entry.ForEachObject("CardSetList", [&](Quillmoor::AssetReader& wave) {
      CardSet set;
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

void BattleConfig::RegisterLoader() {
  Game::Cards::ConfigLoader::SetBattleConfigReader(
      [](const Quillmoor::AssetFile& asset) -> std::shared_ptr<const BattleConfig> { return Read(asset); });
}

}  // namespace Game::Scene::Battle
