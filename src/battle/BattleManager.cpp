/*
 * Runs one battle from set-up to teardown and passes calls from cards and input on to the deck,
 * sun, hand, UI and state machine. InitEnvironment stores the configuration that
 * PreloadCardPictures and InitAsync read, so it has to come before both. InitAsync fills the deck,
 * creates the turn keeper, hooks up the turn events and then announces the first turn. From there
 * Update ticks the state machine, ending a turn moves it to StateBattle, and the battle-end event
 * runs the queued next-turn jobs.
 */
#include "battle/BattleManager.h"

#include <set>
#include <string>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/BattleEnvironmentSO.h"
#include "battle/BattleUImanager.h"
#include "battle/CardInventory.h"
#include "battle/DeckManager.h"
#include "battle/EnvironmentMgr.h"
#include "battle/HandManager.h"
#include "battle/IBattlePlayer.h"
#include "battle/PlayerInput.h"
#include "battle/SunManager.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "battle/states/StateObserve.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardConfig.h"
#include "cards/config/CardSkillSO.h"
#include "cards/describe/IDescriber.h"
#include "cards/view/CardViewUtils.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "framework/Service.h"
#include "framework/audio/MusicManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/event/GameEventMessage.h"
#include "framework/input/MyInput.h"

namespace Game::Scene::Battle {

using Quillmoor::Bind;
using Quillmoor::Event::EventMgrCoroutine;
using BattleStart = EventDefine_Game::OnBattleStartCoroutine;
using BattleEnd = EventDefine_Game::OnBattleEndCoroutine;
using GameWin = EventDefine_Game::OnGameWinCoroutine;

void BattleManager::Update() { fsm.Update(); }

namespace {

// The battle's own clip, or its environment's, looped; a clip already playing goes on.
void PlayBattleMusic(const BattleConfig& config) {
  // An override wins even when its clip name is empty: the function then returns below and leaves
  // the music as it is, without falling back to the environment's clip.
  const std::string clip =
      config.OverrideMusic ? config.OverrideMusicClip : (config.EnvironmentSO ? config.EnvironmentSO->Music : "");
  if (clip.empty()) return;
  auto* music = Quillmoor::Audio::MusicManager::Instance();
  if (!music) return;
  if (auto loaded = engine::AudioClip::Load(clip)) music->PlayMusic(loaded, true);
}

}  // namespace

void BattleManager::OnEnable() {
  Quillmoor::Service<Game::Cards::ICardBattle>::Register(this);
  // Set up while its scene was still being built, the battle could not reach the
  // music, which wakes before this manager: it starts now (again it changes nothing).
  if (battleConfig) PlayBattleMusic(*battleConfig);
  // The flag keeps this to one win listener however often OnEnable runs, and lets OnDisable skip
  // the removal when nothing was added.
  if (winListening_) return;
  EventMgrCoroutine::AddListener<GameWin>(Bind<&BattleManager::OnGameWin>(this), 0);
  winListening_ = true;
}

void BattleManager::OnDisable() {
  Quillmoor::Service<Game::Cards::ICardBattle>::Unregister(this);
  if (!winListening_) return;
  EventMgrCoroutine::RemoveListener<GameWin>(Bind<&BattleManager::OnGameWin>(this));
  winListening_ = false;
}

void BattleManager::OnDestroy() {
  OnDisable();
  // Disabling alone leaves the turn listeners in place; they go here, while _progressMgr still
  // exists, because their bindings hold its raw pointer.
  UnregisterEvents();
  if (_progressMgr) _progressMgr->RemoveListeners();
}

// A null config still replaces the old one, then ends the set-up with an error before ground or
// music are touched. A config without an environment skips the ground but can still start its
// override music.
void BattleManager::InitEnvironment(std::shared_ptr<const BattleConfig> config) {
  battleConfig = std::move(config);
  if (!battleConfig) {
    engine::Log::Error("[BattleManager] no battle config");
    return;
  }
  if (environmentMgr && battleConfig->EnvironmentSO) environmentMgr->InitEnvironment(*battleConfig->EnvironmentSO);
  PlayBattleMusic(*battleConfig);
}

void BattleManager::PreloadCardPictures(const CardInventory* deck) const {
  // Decoding a picture while the battle plays stalls that frame: the deck's and
  // the enemies' are decoded with the scene.
  std::vector<Game::Cards::CardType> types;
  if (battleConfig) {
    for (const auto& set : battleConfig->initialCardConfig) types.push_back(set.cardType);
    for (const auto& turn : battleConfig->turnList)
      for (const auto& set : turn.CardSetList) types.push_back(set.type);
  }
  if (deck)
    for (const auto& data : deck->CardList)
      if (data) types.push_back(data->CardType);
  Game::Cards::CardViewUtils::PreloadPictures(types);
  // Likewise the glyphs of their names and skill texts, which the first description of a card would load.
  auto* describer = Quillmoor::Service<Game::UI::IDescriber>::Get();
  if (!describer) return;
  std::vector<std::string> texts;
  // The set drops repeated types, so a card found three times in the deck and twice in the turn
  // list has its texts gathered once.
  for (Game::Cards::CardType type : std::set<Game::Cards::CardType>(types.begin(), types.end())) {
    auto config = Game::Cards::CardFactory::GetCardConfig(type);
    if (!config) continue;
    texts.push_back(config->CardName);
    for (const auto& skill : config->GetInitialSkill())
      if (skill) {
        texts.push_back(skill->SkillName);
        texts.push_back(skill->SkillDescriptionFormat);
      }
  }
  describer->PrepareTexts(texts);
}

engine::Routine BattleManager::InitAsync() {
  fsm.InitDefaultState<StateDefault>();
  // The three waiting states share one exit to StateBattle. No rule here leaves StateBattle, so
  // the end-turn input triggers none of these transitions during the action phase.
  fsm.AddTransition<StateDefault, StateBattle>([] { return PlayerInput::EndMyTurn(); });
  fsm.AddTransition<StateObserve, StateBattle>([] { return PlayerInput::EndMyTurn(); });
  fsm.AddTransition<StateDisplay, StateBattle>([] { return PlayerInput::EndMyTurn(); });

  IBattlePlayer* player = Quillmoor::Service<IBattlePlayer>::Get();
  CardInventory* inventory = player ? player->GetPlayerCardInventory() : nullptr;
  // Awaited so that the deck has taken in the player's cards before DeckMgr->Init and the
  // first-turn event below. Without a player the inventory passed on is null.
  if (DeckMgr) co_await DeckMgr->PutCardAsync(inventory);

  if (_sunMgr) _sunMgr->Init(uiManager);
  _progressMgr = std::make_unique<GameProgressManager>(battleConfig);
  RegisterEvents();
  if (DeckMgr) DeckMgr->Init();
  // Comes last, so whatever reacts to the first turn finds the deck, the sun and the turn
  // listeners already set up.
  Quillmoor::Event::EventMgr::Trigger<Game::Events::GameEvent::GameEventMessage::OnInitialTurnStart>();
}

void BattleManager::RegisterEvents() {
  if (eventsRegistered_ || !_progressMgr) return;
  eventsRegistered_ = true;
  EventMgrCoroutine::AddListener<BattleEnd>(Bind<&BattleManager::ExecuteTodoInTheNextTurnOfStart>(this), 0);
  // Bound to the raw pointer, so this GameProgressManager must stay alive until UnregisterEvents
  // has removed the same bindings.
  EventMgrCoroutine::AddListener<BattleStart>(Bind<&GameProgressManager::OnBattleStart>(_progressMgr.get()), 0);
  EventMgrCoroutine::AddListener<BattleEnd>(Bind<&GameProgressManager::OnBattleEnd>(_progressMgr.get()), 0);
}

void BattleManager::UnregisterEvents() {
  if (!eventsRegistered_) return;
  eventsRegistered_ = false;
  EventMgrCoroutine::RemoveListener<BattleEnd>(Bind<&BattleManager::ExecuteTodoInTheNextTurnOfStart>(this));
  if (_progressMgr) {
    EventMgrCoroutine::RemoveListener<BattleStart>(Bind<&GameProgressManager::OnBattleStart>(_progressMgr.get()));
    EventMgrCoroutine::RemoveListener<BattleEnd>(Bind<&GameProgressManager::OnBattleEnd>(_progressMgr.get()));
  }
}

engine::Routine BattleManager::ExecuteTodoInTheNextTurnOfStart(BattleEnd*) {
  // Taken out first: a callback that adds another waits for the next turn end.
  auto todo = std::move(TodoInTheNextTurnOfStart);
  // A moved-from vector is valid but its content is unspecified; clearing it makes sure no old job
  // stays for the next turn end.
  TodoInTheNextTurnOfStart.clear();
  for (auto& callback : todo) {
    if (!callback) continue;
    // Each job is guarded on its own, so one that throws is logged and the jobs after it still
    // run.
    try {
      callback();
    } catch (...) {
      engine::Log::Error("[BattleManager] next-turn callback failed");
    }
  }
  co_return;
}

// The player's way to end a turn: ignored while input is disabled, and followed by the enemy-turn
// notice. EndMyTurnForce skips both the check and the notice.
void BattleManager::EndMyTurn() {
  if (!MyInput::IsEnabled()) return;
  EndMyTurnForce();
  if (uiManager) uiManager->ShowEnemyTurnStartUI();
}

void BattleManager::EndMyTurnForce() { fsm.SwitchState<StateBattle>(true); }

void BattleManager::WinTheGame() {
  if (_progressMgr) _progressMgr->WinCurrentGame();
}

void BattleManager::AddSunCount(int count) {
  // A negative count spends sun: with 125 held, -50 asks SetSun for 75. Nothing here checks the
  // balance, so callers ask IsSunCountEnough first.
  if (_sunMgr) _sunMgr->SetSun(_sunMgr->CurrentSunCount + count);
}

void BattleManager::AddSunCount(int count, const glm::vec3& pos) {
  if (_sunMgr) _sunMgr->AddSun(count, pos);
}

int BattleManager::GetSunCount() const { return _sunMgr ? _sunMgr->CurrentSunCount : 0; }

void BattleManager::ClearSunCount() {
  if (_sunMgr) _sunMgr->SetSun(0);
}

// An exact match is enough: 50 sun pays a cost of 50. Without a sun manager the count reads 0, so
// only costs of 0 or less pass.
bool BattleManager::IsSunCountEnough(int cost) const { return GetSunCount() >= cost; }

void BattleManager::JoinCardInHand(Game::Cards::CardType type) {
  auto card = Game::Cards::CardFactory::CreateCard(type, false);
  if (!card) return;
  Game::Cards::CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(card);
  if (driver && handCardManager) handCardManager->Join(driver);
}

void BattleManager::DrawInitialCard() {
  if (DeckMgr) DeckMgr->DrawInitialCard();
}

void BattleManager::UIFadeInOrOut(bool isIn) {
  if (uiManager) uiManager->FadeEnterOrQuit(isIn);
}

}  // namespace Game::Scene::Battle
