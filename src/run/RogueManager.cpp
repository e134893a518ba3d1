#include "run/RogueManager.h"

#include <string>

#include "cards/CardFactory.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResetList.h"
#include "engine/Routine.h"
#include "framework/GameSceneManager.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "run/scenes/SceneCardOption.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Rogue {

namespace {

engine::Routine LoseRoutine() {
  co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>();
  Quillmoor::GameSceneManager::LoadScene(RogueManager::MenuScene, true);
}

}  // namespace

void RogueManager::OnEnable() { Quillmoor::Service<Game::Scene::Battle::IBattleRun>::Register(this); }
void RogueManager::OnDisable() { Quillmoor::Service<Game::Scene::Battle::IBattleRun>::Unregister(this); }

std::optional<Game::Scene::Battle::CardConfigList> RogueManager::GetRandomCardDatas(Game::Cards::CardAccess access,
                                                                                   int count) {
  auto pool = Game::Cards::CardPoolMgr::GetConfig(access);
  if (!pool || pool->cards.empty()) return std::nullopt;
  Game::Scene::Battle::CardConfigList drawn;
  for (int i = 0; i < count; ++i)
    drawn.push_back(pool->cards[engine::Random::Range(0, static_cast<int>(pool->cards.size()))]);
  return drawn;
}

void RogueManager::StartWithInitialPlayer() {
  player = std::make_unique<Player>();
  auto initial = Game::Cards::PlayerInitialDataSO::Load();
  std::vector<std::shared_ptr<Game::Cards::CardData>> cards;
  if (initial) {
    player->data.maxHealth = initial->maxHealth;
    player->data.SetHealth(initial->health);
    for (Game::Cards::CardType type : initial->initialCardGroups)
      if (auto data = Game::Cards::CardFactory::CreateCardData(type)) cards.push_back(data);
  }
  player->InitInventory(std::move(cards));
}

void RogueManager::AddMoney(int value) { engine::Log::Info("[RogueManager] money +" + std::to_string(value)); }

void RogueManager::LeadOn(Game::Scene::Battle::BattleType type, const Game::Scene::Battle::RewardGroups& rewards) {
  using Game::Scene::SceneType;
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!switcher) {
    engine::Log::Error("[RogueManager] no scene switcher to lead the won battle on");
    return;
  }
  auto groups = std::make_shared<Game::Scene::CardOptionRewards>(rewards.begin(), rewards.end());
  auto handOver = [groups](Game::Scene::SceneBase* scene) {
    if (auto* cardOption = dynamic_cast<Game::Scene::SceneCardOption*>(scene)) cardOption->rewards = groups;
  };
  if (type == Game::Scene::Battle::BattleType::Elite) {
    // The chest first, then the card choice with the rewards.
    switcher->SetPendingSceneChain(std::vector<SceneType>{SceneType::CardOption}, groups);
    switcher->Switch(SceneType::Chest);
    return;
  }
  if (type == Game::Scene::Battle::BattleType::Normal) switcher->SetPendingSceneChain(std::nullopt, groups);
  switcher->Switch(SceneType::CardOption, handOver);
}

void RogueManager::LoseGame() {
  if (lost_) return;
  lost_ = true;
  MyInput::Handle(DeathHandle);
  StartCoroutine(LoseRoutine());
}

// The run manager of the old scene no longer counts as the live one.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::RunManager,
                                      [] { RogueManager::SetInstance(nullptr); });

}  // namespace Game::Rogue
