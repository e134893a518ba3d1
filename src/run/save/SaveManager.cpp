/*
 * Gathers a live run into a SaveData and hands it to SaveUtils under one save name; the loading
 * side turns stored names and card types back into config objects. The state comes from the run
 * manager, the player, the two generators and the scene hooks. Scene, rewards and scene chain are
 * taken from the hooks when the caller passes none. The config tables must be loaded before
 * battles and rewards are resolved, or a battle comes back null and the reward groups come back
 * empty.
 */
#include "run/save/SaveManager.h"

#include "cards/CardConfig.h"
#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/save/SaveUtils.h"
#include "run/NextBattleConfigSelector.h"
#include "run/RogueManager.h"
#include "run/scenes/SceneSwitchHooks.h"

namespace Game::Rogue {

using Game::Scene::SceneType;

// Gives none when there is no player or its health is 0 or less. SaveData::FromJson refuses a dead
// player, so such a record could not be loaded again.
std::optional<SaveData> SaveManager::BuildSaveData(RogueManager& rogueMgr, std::optional<SceneType> sceneType,
                                                   const Game::Scene::Battle::BattleConfig* battleConfig,
                                                   const Game::Scene::Battle::RewardGroups* cardOptionRewards,
                                                   const StoreSaveData* storeSaveData,
                                                   const std::vector<SceneType>* pendingSceneChain) {
  Player* player = rogueMgr.player.get();
  if (!player) {
    engine::Log::Error("[SaveManager] no player to save");
    return std::nullopt;
  }
  if (player->data.Health() <= 0) {
    engine::Log::Warning("Skip saving because player is dead.");
    return std::nullopt;
  }
  const SceneType scene = sceneType ? *sceneType : SceneSwitchHooks::CurrentSceneType();
  SaveData data;
  data.seed = rogueMgr.Seed;
  data.fightCount = rogueMgr.FightCount;
  if (auto* map = rogueMgr.mapManager ? rogueMgr.mapManager->GetMap() : nullptr) data.mapSaveData = map->ToSaveData();
  // Must follow ToSaveData, whose result replaces the whole map record, the index included.
  data.mapSaveData.MapIndex = rogueMgr.CurrentMapIndex();
  data.currentSceneType = scene;
  data.playerData = player->data;
  // The inventory's current list replaces the one copied with the player's data, so this has to
  // come after that copy.
  if (player->inventory) data.playerData.inventoryData = player->inventory->CardList;
  // A battle config passed along with another scene is ignored, and the saved battle name stays
  // empty.
  if (battleConfig && scene == SceneType::Battle) {
    data.battleConfigName = battleConfig->name;
    data.battleType = battleConfig->battleType;
  }
  if (const auto* last = rogueMgr.GetLastBattleConfig(); last && *last) data.lastBattleConfigName = (*last)->name;
  data.randomStateJson = SaveData::RandomStateToJson(engine::Random::GetState());
  data.shuffleState = Quillmoor::ListExtensions::GetState();
  data.cardGetters = rogueMgr.SavedCardGetters();
  data.shownEventLayer = rogueMgr.shownEventLayer;
  data.shownEventIds = rogueMgr.shownEventIds;
  // Items that keep no counter are left out rather than saved as 0.
  if (const auto* items = player->ItemManager())
    for (auto type : player->data.itemData)
      if (auto counter = items->GetCounter(type)) data.itemCounters.push_back({type, *counter});
  // The hooks are asked only when the caller passes no rewards; an empty list from the caller
  // means no rewards and is not replaced. The local keeps the pending groups alive while the loop
  // refers to them.
  const auto pending = cardOptionRewards ? Game::Scene::Battle::RewardGroups{} : SceneSwitchHooks::PendingRewards();
  for (const auto& group : cardOptionRewards ? *cardOptionRewards : pending) {
    CardOptionRewardGroupSaveData saved;
    for (const auto& card : group)
      if (card) saved.cardTypes.push_back(card->CardType);
    data.cardOptionRewards.push_back(std::move(saved));
  }
  if (scene == SceneType::Store) data.storeSaveData = storeSaveData ? *storeSaveData : StoreSaveData{};
  data.pendingSceneChain = pendingSceneChain ? *pendingSceneChain : SceneSwitchHooks::PendingSceneChain();
  return data;
}

bool SaveManager::SaveCurrent(RogueManager& rogueMgr, std::optional<SceneType> sceneType,
                              std::shared_ptr<const Game::Scene::Battle::BattleConfig> battleConfig,
                              const Game::Scene::Battle::RewardGroups* cardOptionRewards,
                              const StoreSaveData* storeSaveData, const std::vector<SceneType>* pendingSceneChain) {
  auto data =
      BuildSaveData(rogueMgr, sceneType, battleConfig.get(), cardOptionRewards, storeSaveData, pendingSceneChain);
  // Without data the && stops before Save, so a refused checkpoint does not touch the save already
  // there.
  return data && Quillmoor::SaveUtils::Save(SaveName, *data);
}

void SaveManager::ClearCurrent() { Quillmoor::SaveUtils::Delete(SaveName); }

bool SaveManager::HasSave() { return Quillmoor::SaveUtils::Exists(SaveName); }

std::shared_ptr<SaveData> SaveManager::Load() { return Quillmoor::SaveUtils::Load<SaveData>(SaveName); }

std::shared_ptr<const Game::Scene::Battle::BattleConfig> SaveManager::LoadBattleConfig(const SaveData* data) {
  if (!data || !data->battleConfigName) return nullptr;
  const std::string& name = *data->battleConfigName;
  if (name.find_first_not_of(" \t\r\n") == std::string::npos || !Game::Cards::ConfigLoader::BatlleConfigs)
    return nullptr;
  // Names are compared exactly and the first match wins. AsType then applies the saved battle
  // type, which may differ from the config's own.
  for (const auto& config : *Game::Cards::ConfigLoader::BatlleConfigs)
    if (config && config->name == name) return NextBattleConfigSelector::AsType(*config, data->battleType);
  return nullptr;
}

Game::Scene::Battle::RewardGroups SaveManager::LoadCardOptionRewards(const SaveData* data) {
  Game::Scene::Battle::RewardGroups groups;
  if (!data) return groups;
  // A card type with no config is dropped, but its group is still added, so the groups keep the
  // number and order they were saved with.
  for (const auto& saved : data->cardOptionRewards) {
    Game::Scene::Battle::CardConfigList group;
    for (auto type : saved.cardTypes)
      if (Game::Cards::ConfigLoader::CardConfigsDic)
        if (const auto* config = Game::Cards::ConfigLoader::CardConfigsDic->Find(type)) group.push_back(*config);
    groups.push_back(std::move(group));
  }
  return groups;
}

// The result points into data, so it is valid only while that record lives and its store part is
// not replaced.
const StoreSaveData* SaveManager::LoadStoreSaveData(const SaveData* data) {
  return data && data->storeSaveData ? &*data->storeSaveData : nullptr;
}

}  // namespace Game::Rogue
