// Wires one battle together: builds the ground and grid from its configuration,
// owns and ticks the state machine of the battle's modes, starts the deck, the
// sun and the turn keeper, registers the battle's own turn listeners, keeps the
// list of things to run when the next action phase ends, offers the sun and hand
// facade that cards, usages and console commands call, and pays the win. It
// runs after every other scene object in a frame.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "battle/GameProgressManager.h"
#include "battle/IBattleRun.h"
#include "cards/CardType.h"
#include "cards/ICardPlayServices.h"
#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/fsm/MonoFSM.h"

namespace Game::Scene::Battle {

class BattleConfig;
class CardInventory;
class BattleUImanager;
class DeckManager;
class EnvironmentMgr;
class GridManager;
class HandManager;
class SunManager;

class BattleManager : public Quillmoor::BaseMonoManager<BattleManager>, public Game::Cards::ICardBattle {
 public:
  static constexpr const char* TutorialBattleName = "tutorial";

  DeckManager* DeckMgr = nullptr;
  SunManager* _sunMgr = nullptr;
  std::unique_ptr<GameProgressManager> _progressMgr;
  GridManager* gridManager = nullptr;
  EnvironmentMgr* environmentMgr = nullptr;
  Quillmoor::FSM::MonoFSM fsm;
  BattleUImanager* uiManager = nullptr;
  HandManager* handCardManager = nullptr;
  std::vector<std::function<void()>> TodoInTheNextTurnOfStart;
  std::shared_ptr<const BattleConfig> battleConfig;

  int ExecutionOrder() const override { return 1000; }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitEnvironment(std::shared_ptr<const BattleConfig> config);
  // Decodes the pictures the views of the battle's enemies and of the deck show, and reads the glyphs of
  // their names and skill texts for their descriptions.
  void PreloadCardPictures(const CardInventory* deck) const;
  engine::Routine InitAsync();

  void EndMyTurn();
  void EndMyTurnForce();
  void WinTheGame();
  Quillmoor::FSM::MonoFSM& GetFSM() { return fsm; }

  // The sun and the next turn's jobs, also as the cards' battle service while enabled.
  void AddSunCount(int count) override;
  void AddSunCount(int count, const glm::vec3& pos) override;
  int GetSunCount() const;
  void ClearSunCount();
  bool IsSunCountEnough(int cost) const override;
  void AddTodoInTheNextTurnOfStart(std::function<void()> todo) override {
    TodoInTheNextTurnOfStart.push_back(std::move(todo));
  }

  void JoinCardInHand(Game::Cards::CardType type);
  void DrawInitialCard();
  void UIFadeInOrOut(bool isIn);

  engine::Routine OnGameWin(EventDefine_Game::OnGameWinCoroutine* message);
  engine::Routine RewardMoney(BattleType type);
  static CardConfigList GetBossLegendaryRewards(Game::Cards::CardAccess access, int count);

  engine::Routine ExecuteTodoInTheNextTurnOfStart(EventDefine_Game::OnBattleEndCoroutine* message);

 private:
  void RegisterEvents();
  void UnregisterEvents();
  static CardConfigList RandomCards(Game::Cards::CardAccess access, int count);
  bool eventsRegistered_ = false;
  bool winListening_ = false;
};

}  // namespace Game::Scene::Battle
