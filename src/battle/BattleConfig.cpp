#include "battle/BattleConfig.h"

#include "cards/config/ConfigLoader.h"

namespace Game::Scene::Battle {
namespace {

void ReadCardSets(Quillmoor::AssetReader& turn, std::vector<BattleConfig::CardSet>& sets) {
  const auto* list = turn.Take("CardSetList");
  if (!list) return;
  if (!list->is_array()) {
    turn.ReportError("CardSetList", "expected a list");
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    auto entry = turn.Child("CardSetList[" + std::to_string(i) + "]", (*list)[i]);
    if (!entry.IsObject()) continue;
    BattleConfig::CardSet set;
    entry.Read("col", set.col);
    entry.ReadEnum("type", set.type);
    entry.ReportUnknownKeys();
    sets.push_back(set);
  }
}

}  // namespace

std::shared_ptr<BattleConfig> BattleConfig::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("BattleConfig", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto config = std::make_shared<BattleConfig>();
  config->name = asset.name;
  reader.ReadEnum("battleType", config->battleType);
  reader.ReadEnum("OpoonentType", config->OpoonentType);

  if (const auto* initial = reader.Take("initialCardConfig")) {
    if (!initial->is_array()) {
      reader.ReportError("initialCardConfig", "expected a list");
    } else {
      for (size_t i = 0; i < initial->size(); ++i) {
        auto entry = reader.Child("initialCardConfig[" + std::to_string(i) + "]", (*initial)[i]);
        if (!entry.IsObject()) continue;
        AcurateCardSet set;
        entry.Read("row", set.row);
        entry.Read("col", set.col);
        entry.ReadEnum("cardType", set.cardType);
        entry.ReportUnknownKeys();
        config->initialCardConfig.push_back(set);
      }
    }
  }

  if (const auto* turns = reader.Take("turnList")) {
    if (!turns->is_array()) {
      reader.ReportError("turnList", "expected a list");
    } else {
      for (size_t i = 0; i < turns->size(); ++i) {
        auto entry = reader.Child("turnList[" + std::to_string(i) + "]", (*turns)[i]);
        Turn turn;
        if (entry.IsObject()) {
          ReadCardSets(entry, turn.CardSetList);
          entry.ReportUnknownKeys();
        }
        config->turnList.push_back(std::move(turn));
      }
    }
  }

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
