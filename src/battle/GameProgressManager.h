// One battle's turn counter and win test. On creation it has the enemies placed
// and every wave queued; it counts the action phases, tests for a win after each
// phase and each killed card, and declares the win once. Losing is the player
// record's business: the run ends when its health reaches zero.
#pragma once
#include <memory>

#include "battle/EnemyManager.h"
#include "battle/IGameProgressManager.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Scene::Battle {

class GameProgressManager : public IGameProgressManager {
 public:
  explicit GameProgressManager(std::shared_ptr<const BattleConfig> battleConfig);
  ~GameProgressManager() override;
  GameProgressManager(const GameProgressManager&) = delete;
  GameProgressManager& operator=(const GameProgressManager&) = delete;

  bool IsCurrentGameWin = false;
  bool IsCurrentGameLose = false;
  EnemyManager enemyManager;

  int CurrentTurnNum() const { return currentTurnNum; }
  // Kept equal to the battle counter that the action phase reads.
  void SetCurrentTurnNum(int value);
  int MaxTurnNum() const { return enemyManager.MaxTurnCount(); }
  bool IsGameEnd() const { return IsCurrentGameWin || IsCurrentGameLose; }
  bool IsLastTurn() const { return MaxTurnNum() == currentTurnNum + 1; }

  engine::Routine OnBattleStart(EventDefine_Game::OnBattleStartCoroutine* message) override;
  engine::Routine OnBattleEnd(EventDefine_Game::OnBattleEndCoroutine* message) override;
  void CheckIsWin(Game::Events::GameEvent::GameEventMessage::OnCardKilled* args);
  void WinCurrentGame() override;
  // Drops the killed-card listener; the battle manager calls it when it goes.
  void RemoveListeners();

 private:
  int currentTurnNum = 0;
  bool listening_ = false;
};

// The boss fight's keeper; nothing creates one.
class GameProgressManagerWhenFightBoss : public IGameProgressManager {
 public:
  engine::Routine OnBattleStart(EventDefine_Game::OnBattleStartCoroutine*) override { co_return; }
  engine::Routine OnBattleEnd(EventDefine_Game::OnBattleEndCoroutine*) override { co_return; }
  void WinCurrentGame() override {}
  void LoseCurrentGame() {}
};

}  // namespace Game::Scene::Battle
