// The run manager of the game scene: it starts a run new or from the save the
// menu left in SceneDataBridge, builds the map and the player, and serves the
// rest of the game as the run's facade (the next battle, random cards and items,
// money, events, saving, and the loss of the run, which acts once). A scene
// singleton; its registration is dropped before every scene load so that the
// next scene's manager registers itself. While enabled it is what the battle
// asks of the run (IBattleRun).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/IBattleRun.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "framework/BaseMonoManager.h"
#include "run/MapConfigSO.h"
#include "run/NextBattleConfigSelector.h"
#include "run/Player.h"
#include "run/RandomCardGetter.h"
#include "run/overworld/MapManager.h"
#include "run/save/SaveManager.h"

namespace Game::Rogue {

enum class GameProcessType : int { None = 0, GameLose = 1 };

// A scene component with no behaviour of its own.
class WeatherManager : public engine::Behaviour {};

class RogueManager : public Quillmoor::BaseMonoManager<RogueManager>, public Game::Scene::Battle::IBattleRun {
 public:
  static constexpr const char* DeathHandle = "Death";
  static constexpr const char* MenuScene = "Menu";
  static constexpr const char* GameScene = "Main";
  static constexpr const char* TutorialBattleName = "tutorial";
  // Where a new map takes its seed: a fresh one from outside the game's
  // generator, unless a headless run fixes the next one here; each map then
  // takes it and counts it up (cleared on a fresh start).
  static std::optional<int> NextMapSeed;

  GameProcessType CurrentProcessType = GameProcessType::None;
  int Seed = 0;
  int FightCount = 0;
  // By map index; loaded from "MapConfig" when a run starts and none were given.
  std::vector<std::shared_ptr<const MapConfigSO>> MapConfigs;
  std::shared_ptr<const MapConfigSO> currentMapConfig;
  std::optional<Game::Cards::PlayerInitialDataSO> PlayerInitialData;
  SaveManager* saveManager = nullptr;
  std::unique_ptr<Player> player;
  MapManager* mapManager = nullptr;
  bool IsGameLose = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int CurrentMapIndex() const { return currentMapIndex_; }

  // A new run, or the run of the save in SceneDataBridge.
  void InitGameData();
  // A new player from the starting asset, without a map: the battle played alone.
  void StartWithInitialPlayer();
  void LoadNewMap(int index);
  void LoadMap(const Game::Scene::OverWorld::MapSaveData& data);
  std::shared_ptr<const MapConfigSO> GetMapConfigByIndex(int index) const;
  void RestoreRandomState(const SaveData* save);
  void RestoreCardGetters(const std::vector<CardGetterSaveData>& saved);

  // The next battle as a fight of the type; none when the map has none.
  std::shared_ptr<const Game::Scene::Battle::BattleConfig> GetNextBattleConfig(Game::Scene::Battle::BattleType type);
  const NextBattleConfigSelector::BattlePtr* GetLastBattleConfig() const;
  void SetLastBattleConfig(NextBattleConfigSelector::BattlePtr config);
  // The card pools' drawn-ahead cards and pity counters, as the save keeps them.
  std::vector<CardGetterSaveData> SavedCardGetters() const;
  // The random events shown on the event layer in play, which its next events
  // leave out; the run keeps them so that a continued run leaves out the same.
  int shownEventLayer = -1;
  std::vector<std::string> shownEventIds;

  std::optional<Game::Scene::Battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess access,
                                                                       int count) override;
  std::shared_ptr<const Game::Cards::CardConfig> GetRandomCardData(Game::Cards::CardAccess access);
  void AddRandomItemToPlayer();
  void AddMoney(int value) override;
  int GetMoney() const { return player ? player->data.Money() : 0; }
  Player* GetPlayer() const { return player.get(); }
  // The run's deck; none without a player or before it has one.
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() const {
    return player ? player->inventory.get() : nullptr;
  }
  void DisplayNextEvents();

  // The save of the current scene; false when nothing was written.
  bool SaveCurrent();
  bool SaveCurrent(std::optional<Game::Scene::SceneType> sceneType,
                   std::shared_ptr<const Game::Scene::Battle::BattleConfig> battleConfig,
                   const Game::Scene::Battle::RewardGroups* cardOptionRewards = nullptr,
                   const StoreSaveData* storeSaveData = nullptr,
                   const std::vector<Game::Scene::SceneType>* pendingSceneChain = nullptr);

  // Ends the run once: input held, the save deleted, the lose event run to its
  // end, then the menu.
  void LoseGame();
  bool IsLost() const { return IsGameLose; }
  void GameLose();

  // After a boss's card reward: the next map when one is configured, otherwise
  // the end of the run (save deleted, back to the menu).
  void FinishBossReward();
  // A boss was won and its card choice is on: leaving it finishes the map.
  bool IsBossRewardPending() const { return bossRewardPending_; }

  void DeleteSave() override { SaveManager::ClearCurrent(); }
  void LeadOn(Game::Scene::Battle::BattleType type, const Game::Scene::Battle::RewardGroups& rewards) override;

 private:
  bool bossRewardPending_ = false;
  void OnPlayerDataChange();
  void LoadAuthoredConfigs();

  int currentMapIndex_ = -1;
  std::unique_ptr<NextBattleConfigSelector> battleConfigSelector_;
  std::unique_ptr<RandomCardGetter> cardGetter_;
};

}  // namespace Game::Rogue
