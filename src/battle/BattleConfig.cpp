#include "battle/BattleConfig.h"

#include "cards/config/ConfigLoader.h"

namespace Game::Scene::Battle {

std::shared_ptr<BattleConfig> BattleConfig::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("BattleConfig", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto config = std::make_shared<BattleConfig>();
  config->name = asset.name;
  reader.ReadEnum("battleType", config->battleType);
  reader.ReadEnum("OpoonentType", config->OpoonentType);

  reader.ForEachObject("initialCardConfig", [&](Quillmoor::AssetReader& entry) {
    AcurateCardSet set;
    entry.Read("row", set.row);
    entry.Read("col", set.col);
    entry.ReadEnum("cardType", set.cardType);
    config->initialCardConfig.push_back(set);
  });
  reader.ForEachObject("turnList", [&](Quillmoor::AssetReader& entry) {
    Turn turn;
    entry.ForEachObject("CardSetList", [&](Quillmoor::AssetReader& wave) {
      CardSet set;
      wave.Read("col", set.col);
      wave.ReadEnum("type", set.type);
      turn.CardSetList.push_back(set);
    });
    config->turnList.push_back(std::move(turn));
  });

  std::string environment;
  if (reader.Read("EnvironmentSO", environment) && !environment.empty()) {
    config->EnvironmentSO = BattleEnvironmentSO::Find(environment);
    if (!config->EnvironmentSO)
      reader.ReportError("EnvironmentSO", "no environment asset named \"" + environment + "\"");
  }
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
