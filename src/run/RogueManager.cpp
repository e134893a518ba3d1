/*
 * Starts or restores a run and keeps its state: map, player, fight count, drawn-ahead cards and
 * the last battle. InitGameData sets everything up, either from the save in SceneDataBridge or
 * from the authored configs. After a won battle LeadOn opens the reward scenes and saves, and
 * FinishBossReward moves on to the next map or ends the run. LoseGame deletes the save at once and
 * leaves the way to the menu to a coroutine. The service registration follows enabling, while the
 * singleton instance is cleared by the scene-scope reset at the end.
 */
#include "run/RogueManager.h"

#include <cctype>
#include <random>
#include <string>

#include "cards/config/ConfigLoader.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResetList.h"
#include "engine/Routine.h"
#include "framework/GameGlobalConfigSet.h"
#include "framework/GameSceneManager.h"
#include "framework/ListExtensions.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/store/StoreController.h"
#include "run/IRandomEventDisplay.h"
#include "run/ItemAssetType.h"
#include "run/RandomItemGetter.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitchHooks.h"

namespace Game::Rogue {

namespace {

using Game::Scene::Battle::BattleType;

// The menu is loaded only after the lose event has run to its end. The bridge is emptied first
// because InitGameData continues a run whenever it finds a save there.
engine::Routine LoseRoutine() {
  co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>();
  SceneDataBridge::Reset();
  Quillmoor::GameSceneManager::LoadScene(RogueManager::MenuScene, true);
}

engine::Routine GainMoneyRoutine(int value) {
  EventDefine_Game::OnPlayerGainMoney message;
  message.Money = value;
  co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnPlayerGainMoney>(
      std::make_shared<EventDefine_Game::OnPlayerGainMoney>(message));
}

// A fresh seed per map from a source apart from the game's generator.
int FreshSeed() {
  // Post-increment: with 7 set, the first map gets 7, the second 8.
  if (RogueManager::NextMapSeed) return (*RogueManager::NextMapSeed)++;
  static std::random_device device;
  return static_cast<int>(device());
}

}  // namespace

void RogueManager::Awake() {
  BaseMonoManager::Awake();
  // A run restored before the manager woke already holds its selector.
  if (!battleConfigSelector_) battleConfigSelector_ = std::make_unique<NextBattleConfigSelector>();
}

// Fills in only what is still absent, so configs assigned beforehand win over the loaded ones.
void RogueManager::LoadAuthoredConfigs() {
  if (MapConfigs.empty()) MapConfigs = MapConfigSO::LoadAll();
  if (!PlayerInitialData) PlayerInitialData = Game::Cards::PlayerInitialDataSO::Load();
}

void RogueManager::OnEnable() { Quillmoor::Service<Game::Scene::Battle::IBattleRun>::Register(this); }
void RogueManager::OnDisable() { Quillmoor::Service<Game::Scene::Battle::IBattleRun>::Unregister(this); }

// Gives back the input hold that LoseGame takes under the same name, so it does not outlast this
// manager. The player is released before it is destroyed.
void RogueManager::OnDestroy() {
  MyInput::ReturnHandle(DeathHandle);
  if (player) player->Release();
  player.reset();
}

// The order matters. Static battle and game state is cleared before anything new is built, and the
// authored configs come before the map, since both map loaders look their config up in MapConfigs.
// The player is replaced on each call, and the change handler is attached last.
void RogueManager::InitGameData() {
  Quillmoor::GameGlobalConfigSet::ClearStaticValue();
  Game::Scene::Battle::GameBattleState::ClearState();
  Game::ITEM::GameGloabalState::ClearState();
  LoadAuthoredConfigs();
  if (!mapManager) mapManager = MapManager::Instance();
  if (!saveManager) saveManager = SaveManager::Instance();
  player = std::make_unique<Player>();

  if (const SaveData* save = SceneDataBridge::saveData.get()) {
    Seed = save->seed;
    FightCount = save->fightCount;
    engine::Log::Info("Loaded save");
    engine::Log::Info("Loading map....");
    LoadMap(save->mapSaveData);
    engine::Log::Info("Loading player....");
    // The player comes before the counters, which are set on the item manager it owns.
    player->Init(save->playerData);
    // The items count on from where the run left them.
    if (auto* items = player->ItemManager())
      for (const auto& entry : save->itemCounters) items->SetCounter(entry.item, entry.counter);
    // Comes after the map and the player are built, so random numbers used up on the way cannot
    // shift the saved sequence.
    RestoreRandomState(save);
    RestoreCardGetters(save->cardGetters);
    shownEventLayer = save->shownEventLayer;
    shownEventIds = save->shownEventIds;
    // The next draw leaves out the battle handed out last, as it did before the save.
    if (!battleConfigSelector_) battleConfigSelector_ = std::make_unique<NextBattleConfigSelector>();
    // The save holds only the battle's name. A name that no longer matches an asset leaves the
    // last battle unset.
    if (save->lastBattleConfigName)
      if (auto last = Game::Cards::ConfigLoader::FindBattleAsset(*save->lastBattleConfigName))
        SetLastBattleConfig(std::move(last));
  } else {
    engine::Log::Info("Initializing Map");
    // Index 0 passes LoadNewMap's check for the current map because currentMapIndex_ starts at -1.
    LoadNewMap(0);
    engine::Log::Info("Init player");
    if (PlayerInitialData) player->Init(PlayerData(*PlayerInitialData));
    else engine::Log::Error("PLAYER DATA IS NULL");
  }
  // Attached after Init, so the values set while the player is being built do not run the loss
  // check.
  player->data.OnDataChange.Add([this] { OnPlayerDataChange(); });
}

// Without the starting asset the player still gets its inventory set up, from an empty list. No
// map, seed or selector is touched here.
void RogueManager::StartWithInitialPlayer() {
  if (!PlayerInitialData) PlayerInitialData = Game::Cards::PlayerInitialDataSO::Load();
  player = std::make_unique<Player>();
  if (PlayerInitialData) player->Init(PlayerData(*PlayerInitialData));
  else player->InitInventory({});
  player->data.OnDataChange.Add([this] { OnPlayerDataChange(); });
}

std::shared_ptr<const MapConfigSO> RogueManager::GetMapConfigByIndex(int index) const {
  if (MapConfigs.empty()) {
    engine::Log::Error("no map configs in roguemanager");
    return nullptr;
  }
  // With three maps the indexes 0 to 2 pass; -1 and 3 are logged and give null.
  if (index < 0 || index >= static_cast<int>(MapConfigs.size())) {
    engine::Log::Error("map index " + std::to_string(index) + " not safe");
    return nullptr;
  }
  return MapConfigs[static_cast<size_t>(index)];
}

// Leads from a won battle to its reward scenes. An elite win goes to the chest and then the card
// choice, and the others go straight to the card choice. Only normal and elite wins are saved, and
// each save is written from the switch callback, not before the switch.
void RogueManager::LeadOn(Game::Scene::Battle::BattleType type, const Game::Scene::Battle::RewardGroups& rewards) {
  using Game::Scene::SceneType;
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!switcher) {
    engine::Log::Error("[RogueManager] no scene switcher to lead the won battle on");
    return;
  }
  // The callbacks may run after this call has returned, so they hold the rewards by shared pointer
  // and by copy and never through the parameter's reference.
  auto groups = std::make_shared<Game::Scene::CardOptionRewards>(rewards.begin(), rewards.end());
  // Tested inside the callbacks, because the manager may be gone by the time a switch gets there.
  engine::Ref<RogueManager> self(this);
  if (type == Game::Scene::Battle::BattleType::Elite) {
    // The chest first, then the card choice with the rewards; saved as the chest.
    const std::vector<SceneType> chain{SceneType::CardOption};
    // Set before the switch, and the same chain goes into the save, so a run resumed at the chest
    // still has its card choice ahead.
    switcher->SetPendingSceneChain(chain, groups);
    switcher->Switch(SceneType::Chest, [self, rewards, chain](Game::Scene::SceneBase*) {
      if (self) self->SaveCurrent(SceneType::Chest, nullptr, &rewards, nullptr, &chain);
    });
    return;
  }
  // A boss's reward is not saved: the won boss already deleted the save. Its
  // card choice ends in the next map or the end of the run.
  const bool save = type == Game::Scene::Battle::BattleType::Normal;
  // Written for every win that gets here, so a normal win also clears a flag left from a boss.
  bossRewardPending_ = type == Game::Scene::Battle::BattleType::Boss;
  if (save) switcher->SetPendingSceneChain(std::nullopt, groups);
  switcher->Switch(SceneType::CardOption, [self, groups, rewards, save](Game::Scene::SceneBase* scene) {
    if (auto* cardOption = dynamic_cast<Game::Scene::SceneCardOption*>(scene)) cardOption->rewards = groups;
    if (save && self) self->SaveCurrent(SceneType::CardOption, nullptr, &rewards);
  });
}

// Makes every check before it changes anything: a refused load leaves the seed, fight count,
// config and map index as they were. FinishBossReward relies on this, since it compares the index
// afterwards to learn whether the map was loaded.
void RogueManager::LoadNewMap(int index) {
  if (index == currentMapIndex_) {
    engine::Log::Info("cant load current map");
    return;
  }
  // The seed is drawn only for a map that exists, so a failed load keeps the run's.
  auto config = GetMapConfigByIndex(index);
  if (!config) return;
  if (config->_roomConfigs.empty()) {
    engine::Log::Error("lack of RoomCOnfigs");
    return;
  }
  if (!mapManager) mapManager = MapManager::Instance();
  if (!mapManager) {
    engine::Log::Error("[RogueManager] no map manager");
    return;
  }
  Seed = FreshSeed();
  engine::Log::Info("New Game,Random seed: " + std::to_string(Seed));
  currentMapConfig = config;
  // InitMap is given only the seed and the rooms, so the size has to be in place before it.
  mapManager->mapSize = {config->rows, config->columns};
  mapManager->InitMap(Seed, config->_roomConfigs);
  // The index moves only once the map is built. The fight count starts over with it, so battles
  // are counted per map.
  currentMapIndex_ = index;
  FightCount = 0;
  engine::Log::Info("Create New Map Successfully.");
}

// Builds the map from saved data and, unlike LoadNewMap, leaves Seed and FightCount alone, because
// InitGameData has already taken them from the save. A missing config or map manager ends it early
// with the old map index kept.
void RogueManager::LoadMap(const Game::Scene::OverWorld::MapSaveData& data) {
  auto config = GetMapConfigByIndex(data.MapIndex);
  if (!config) return;
  if (config->_roomConfigs.empty()) {
    engine::Log::Error("lack of RoomCOnfigs");
    return;
  }
  if (!mapManager) mapManager = MapManager::Instance();
  if (!mapManager) {
    engine::Log::Error("[RogueManager] no map manager");
    return;
  }
  currentMapConfig = config;
  mapManager->InitMap(data, config->_roomConfigs);
  currentMapIndex_ = data.MapIndex;
  engine::Log::Info("Load Map Successfully.");
}

// Prefers the exact generator state. If that is absent or cannot be parsed, the generator restarts
// from the run's seed, so the run goes on but its draws no longer continue the saved sequence. The
// shuffle state is separate and is restored only when the save has one.
void RogueManager::RestoreRandomState(const SaveData* save) {
  if (!save) return;
  std::optional<engine::RandomState> state;
  try {
    state = SaveData::RandomStateFromJson(save->randomStateJson);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[RogueManager] the saved random state is unreadable: ") + e.what());
  }
  if (state) engine::Random::SetState(*state);
  else engine::Random::InitState(save->seed);
  if (save->shuffleState) Quillmoor::ListExtensions::SetState(*save->shuffleState);
}

// The first normal fight of a first play is the tutorial battle, if one is configured; everything
// else comes from the selector. FightCount grows only when a battle is handed out: the tutorial
// raises it from 0 to 1, so the next call goes to the selector with 1. A call that finds nothing
// can be repeated without skipping a step.
std::shared_ptr<const Game::Scene::Battle::BattleConfig> RogueManager::GetNextBattleConfig(BattleType type) {
  if (SceneDataBridge::FirstPlayThisGame && type == BattleType::Normal && FightCount == 0) {
    if (Game::Cards::ConfigLoader::BatlleConfigs)
      for (const auto& config : *Game::Cards::ConfigLoader::BatlleConfigs) {
        // A null entry becomes an empty name, which cannot match, so the config is not null where
        // it is dereferenced below.
        std::string lower = config ? config->name : std::string();
        // The cast to unsigned char is required: tolower is undefined for negative values, which a
        // plain char can hold for non-ASCII text.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != TutorialBattleName) continue;
        ++FightCount;
        return NextBattleConfigSelector::AsType(*config, type);
      }
    engine::Log::Warning(
        "[RogueManager] Tutorial first battle config named 'tutorial' was not found. Falling back to the default pool.");
  }
  if (!battleConfigSelector_) return nullptr;
  // Gets the count before the increment, so the first battle of a map is asked for with 0.
  auto config = battleConfigSelector_->GetNext(currentMapConfig.get(), type, FightCount);
  if (config) ++FightCount;
  return config;
}

// Null means there is no selector yet. With a selector the pointer is valid, but the battle it
// points to may itself be null.
const NextBattleConfigSelector::BattlePtr* RogueManager::GetLastBattleConfig() const {
  return battleConfigSelector_ ? &battleConfigSelector_->LastBattleConfig() : nullptr;
}

void RogueManager::SetLastBattleConfig(NextBattleConfigSelector::BattlePtr config) {
  if (battleConfigSelector_) battleConfigSelector_->SetLastBattleConfig(std::move(config));
}

// Writes each queued card as its type, front to back, along with the pity counter. Before the
// first draw there are no getters, and the list comes back empty.
std::vector<CardGetterSaveData> RogueManager::SavedCardGetters() const {
  std::vector<Game::Rogue::CardGetterSaveData> saved;
  if (!cardGetter_) return saved;
  for (const auto& [access, getter] : cardGetter_->CardGetterDic) {
    Game::Rogue::CardGetterSaveData entry;
    entry.access = access;
    entry.epicBonus = getter.epicBonusG;
    for (const auto& card : getter.outputQueue)
      if (card) entry.queue.push_back(card->CardType);
    saved.push_back(std::move(entry));
  }
  return saved;
}

// An empty list leaves the getters unmade, so the first draw creates them. Otherwise new getters
// replace the present ones, which also discards cards already queued in this session.
void RogueManager::RestoreCardGetters(const std::vector<Game::Rogue::CardGetterSaveData>& saved) {
  if (saved.empty()) return;
  cardGetter_ = std::make_unique<RandomCardGetter>();
  for (const auto& entry : saved) {
    auto it = cardGetter_->CardGetterDic.find(entry.access);
    // A saved access that has no pool now is skipped, and the other accesses are still restored.
    if (it == cardGetter_->CardGetterDic.end()) continue;
    it->second.epicBonusG = entry.epicBonus;
    // Only cards the pool still holds come back; an unknown one is dropped.
    auto find = [&pool = it->second.allCardsDic](Game::Cards::CardType type) -> RandomCardGetter::CardPtr {
      for (const auto& [rarity, cards] : pool)
        for (const auto& card : cards)
          if (card && card->CardType == type) return card;
      return nullptr;
    };
    // Keeps the saved order: a queue of A, B, C whose B has left the pool comes back as A, C.
    for (auto type : entry.queue)
      if (auto card = find(type)) it->second.outputQueue.push_back(std::move(card));
  }
}

std::optional<Game::Scene::Battle::CardConfigList> RogueManager::GetRandomCardDatas(Game::Cards::CardAccess access,
                                                                                   int count) {
  // Made on the first draw, once the pools are loaded; it lives as long as this manager.
  if (!cardGetter_) cardGetter_ = std::make_unique<RandomCardGetter>();
  return cardGetter_->GetRandomCardDatas(access, count);
}

// Null covers both an access without a getter and a draw that found no card.
std::shared_ptr<const Game::Cards::CardConfig> RogueManager::GetRandomCardData(Game::Cards::CardAccess access) {
  auto cards = GetRandomCardDatas(access, 1);
  return cards && !cards->empty() ? cards->front() : nullptr;
}

void RogueManager::AddRandomItemToPlayer() {
  if (!player) return;
  if (auto item = RandomItemGetter::GetRandomItem(*player))
    if (auto type = ItemAssetType(item.get())) player->AddItem(*type);
}

// Zero and negative amounts are ignored, so this cannot be used to take money away.
void RogueManager::AddMoney(int value) {
  if (value <= 0 || !player) return;
  StartCoroutine(GainMoneyRoutine(value));
  // Compares before adding, because signed overflow is undefined. Holding 2147483600 and gaining
  // 100, the limit is 2147483547, so the sum is not computed and the money becomes 2147483647.
  player->data.SetMoney(player->data.Money() > INT32_MAX - value ? INT32_MAX : player->data.Money() + value);
}

void RogueManager::DisplayNextEvents() {
  if (!currentMapConfig) {
    engine::Log::Warning("[RogueManager] Map config is not loaded, cannot display a random event.");
    return;
  }
  IRandomEventDisplay* events = Quillmoor::Service<IRandomEventDisplay>::Get();
  if (!events) {
    engine::Log::Error("[RogueManager] eventManager is not assigned.");
    return;
  }
  // One event layer per map of the run.
  events->DisplayRandomEvent(currentMapIndex_);
}

bool RogueManager::SaveCurrent() {
  // In an open store the save keeps its offers, so a resumed run shows the same store.
  const auto* switcher = Game::Scene::SceneSwitcher::Instance();
  // Both conditions count: a store controller alone is not enough unless the switcher also says
  // the store is the current scene.
  if (auto* store = Game::Scene::Store::StoreController::Current;
      store && switcher && switcher->CurrentSceneType == Game::Scene::SceneType::Store) {
    // The offers live on this stack frame and are passed by pointer, so they are valid only for
    // the duration of the call.
    const StoreSaveData offers = store->CaptureSaveData();
    return SaveCurrent(Game::Scene::SceneType::Store, nullptr, nullptr, &offers);
  }
  return SaveCurrent(std::nullopt, nullptr);
}

bool RogueManager::SaveCurrent(std::optional<Game::Scene::SceneType> sceneType,
                               std::shared_ptr<const Game::Scene::Battle::BattleConfig> battleConfig,
                               const Game::Scene::Battle::RewardGroups* cardOptionRewards,
                               const StoreSaveData* storeSaveData,
                               const std::vector<Game::Scene::SceneType>* pendingSceneChain) {
  if (!saveManager) saveManager = SaveManager::Instance();
  if (!saveManager) {
    engine::Log::Error("[RogueManager] no save manager");
    return false;
  }
  return saveManager->SaveCurrent(*this, sceneType, std::move(battleConfig), cardOptionRewards, storeSaveData,
                                  pendingSceneChain);
}

// The flag makes a second call harmless. The save is deleted before the lose event starts, so
// closing the game during that event leaves no run to continue.
void RogueManager::LoseGame() {
  if (IsGameLose) return;
  IsGameLose = true;
  MyInput::Handle(DeathHandle);
  SaveManager::ClearCurrent();
  StartCoroutine(LoseRoutine());
}

// Only marks the process as lost and logs it, once. Deleting the save and going to the menu belong
// to LoseGame.
void RogueManager::GameLose() {
  if (CurrentProcessType == GameProcessType::GameLose) return;
  CurrentProcessType = GameProcessType::GameLose;
  engine::Log::Error("Game Over");
}

// Runs on every change of the player's data, not only health, so GameLose has to tolerate repeated
// calls.
void RogueManager::OnPlayerDataChange() {
  if (player && player->data.Health() <= 0) GameLose();
}

void RogueManager::FinishBossReward() {
  bossRewardPending_ = false;
  // With three maps, finishing index 1 loads map 2; finishing index 2 gives 3, which is out of
  // range, and the run ends.
  const int next = currentMapIndex_ + 1;
  if (next < static_cast<int>(MapConfigs.size())) {
    LoadNewMap(next);
    // LoadNewMap returns nothing, so the index shows whether it worked. If it did not, control
    // falls through to the end of the run instead of reopening the finished map.
    if (currentMapIndex_ == next) {
      // The won boss deleted the save; the new map is the run's checkpoint now.
      SaveCurrent(Game::Scene::SceneType::OverWorld, nullptr);
      SceneSwitchHooks::Open(Game::Scene::SceneType::OverWorld);
      return;
    }
  }
  SaveManager::ClearCurrent();
  SceneDataBridge::Reset();
  Quillmoor::GameSceneManager::LoadScene(MenuScene, true);
}

std::optional<int> RogueManager::NextMapSeed;
const engine::ResetList::Entry kResetMapSeed(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                             [] { RogueManager::NextMapSeed.reset(); });

// The run manager of the old scene no longer counts as the live one.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::RunManager,
                                      [] { RogueManager::SetInstance(nullptr); });

}  // namespace Game::Rogue
