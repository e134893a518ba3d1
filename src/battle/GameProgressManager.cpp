/*
 * Keeps the turn number and decides when the battle is won. The constructor fills the enemy
 * generator, so that instance has to exist by then. Afterwards CheckIsWin runs for killed cards
 * and at the end of each phase, and stops early while waves, queued cards or living enemies
 * remain. A win sets the flags that end further checks and appends the win event to the global
 * command sequence.
 */
#include "battle/GameProgressManager.h"

#include <limits>

#include "battle/EnemyGenerator.h"
#include "cards/state/GameBattleState.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/EventDefine_Dialog.h"
#include "engine/Log.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Scene::Battle {

using Killed = Game::Events::GameEvent::GameEventMessage::OnCardKilled;
using Quillmoor::Bind;
using Quillmoor::Event::EventMgr;

namespace {

// The opponent's win trigger is declared by the dialogue triggers' owner; until
// it is, the raise is left out rather than invented here.
template <class Scene = EventDefine_Dialog::SceneBattle>
void RaisePlayerWinDialog() {
  // The name depends on the template parameter, so a missing trigger type makes the condition
  // false instead of failing to compile.
  if constexpr (requires { typename Scene::OnPlayerWin; }) EventMgr::Trigger<typename Scene::OnPlayerWin>();
}

std::shared_ptr<const BattleConfig> Checked(std::shared_ptr<const BattleConfig> config) {
  if (!config) engine::Log::Error("Battle config not found");
  return config;
}

}  // namespace

GameProgressManager::GameProgressManager(std::shared_ptr<const BattleConfig> battleConfig)
    : enemyManager(Checked(std::move(battleConfig))) {
  enemyManager.GenerateInitialCard();
  enemyManager.EnqueueTurnCard();
  SetCurrentTurnNum(0);
  // The listener is added last, so a killed card cannot start the win test before the waves are
  // queued.
  EventMgr::AddListener<Killed>(Bind<&GameProgressManager::CheckIsWin>(this), 0);
  listening_ = true;
}

GameProgressManager::~GameProgressManager() { RemoveListeners(); }

void GameProgressManager::RemoveListeners() {
  if (!listening_) return;
  listening_ = false;
  EventMgr::RemoveListener<Killed>(Bind<&GameProgressManager::CheckIsWin>(this));
}

void GameProgressManager::SetCurrentTurnNum(int value) {
  currentTurnNum = value;
  GameBattleState::CurrentBattleTurnCount = value;
}

engine::Routine GameProgressManager::OnBattleStart(EventDefine_Game::OnBattleStartCoroutine*) { co_return; }

engine::Routine GameProgressManager::OnBattleEnd(EventDefine_Game::OnBattleEndCoroutine*) {
  // The test sees the number of the phase just finished, before it goes up. With 3 waves, the
  // tests that end phases 0, 1 and 2 stop at the turn limit; from turn 3 on they go further.
  CheckIsWin(nullptr);
  SetCurrentTurnNum(currentTurnNum + 1);
  co_return;
}

void GameProgressManager::CheckIsWin(Killed* args) {
  if (IsGameEnd()) return;
  // A killed enemy boss wins at once, whatever waves or enemies remain. The phase-end call passes
  // null and skips this test.
  if (args && args->deadCard && args->deadCard->cardData && args->deadCard->cardData->IsEnemy &&
      args->deadCard->IsBoss()) {
    WinCurrentGame();
    return;
  }
  if (currentTurnNum < MaxTurnNum()) return;
  EnemyGenerator* generator = EnemyGenerator::Instance();
  if (generator && generator->HasBufferCard()) return;
  if (GridManager* grid = GridManager::Instance()) {
    for (const auto& cell : grid->grids) {
      CardGrid* live = cell.Get();
      Game::Cards::CardDriver* driver = live ? live->GetCardDriver() : nullptr;
      // A dead card may still be held by its cell, and it must not block the win.
      if (!driver || driver->IsDead()) continue;
      Game::Cards::Card* card = driver->GetCard();
      if (card && card->cardData && card->cardData->IsEnemy) return;
    }
  }
  WinCurrentGame();
}

void GameProgressManager::WinCurrentGame() {
  // This method can be called directly, past the check in CheckIsWin, so it guards itself against
  // raising the dialogue and the win event twice.
  if (IsCurrentGameWin) return;
  IsCurrentGameWin = true;
  GameBattleState::IsGameEnd = true;
  RaisePlayerWinDialog();
  if (auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence())
    sequence->AppendCmd(Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameWinCoroutine>(),
                        std::numeric_limits<float>::max(), true);
}

}  // namespace Game::Scene::Battle
