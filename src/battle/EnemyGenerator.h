// Brings enemy cards onto the lawn: the battle's initial enemies at exact cells,
// one queue of upcoming enemies per column, the next wave in the heads-up
// preview, and at the end of every action phase the next wave's entry at the far
// row, with the camera on that row and the player's input held meanwhile.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/BattleConfig.h"
#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
class VirtualCamera;
}
namespace Game::Cards {
class Card;
}

namespace Game::Scene::Battle {

class INextTurnEnemyIndicator;

class EnemyGenerator : public Quillmoor::BaseMonoManager<EnemyGenerator> {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;
  using Wave = std::vector<std::pair<int, CardPtr>>;
  static constexpr const char* DisplayEnemyHandle = "DisplayEnemy";
  static constexpr int DefaultWidth = 3;

  // Column -> upcoming entries (a card, or none for a gap), ascending columns.
  std::map<int, std::deque<CardPtr>> cardBuffer;
  Wave nextList;
  engine::VirtualCamera* cardDisplayCamera = nullptr;
  // The preview; the registered one is used when none is set here.
  INextTurnEnemyIndicator* indicatorUI = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void GenerateEnemyByAccurateCardSet(const std::vector<BattleConfig::AcurateCardSet>& list);
  void EnqueueData(const std::vector<BattleConfig::CardSet>* list);
  void EnqueueData(const std::vector<BattleConfig::CardSet>& list) { EnqueueData(&list); }
  void RefreshNextList();
  Wave GetNextList();
  void ShowNextIndicator(const Wave& datas);
  // Queued cards and the previewed wave's cards: a card that could not enter
  // waits in the preview and must still keep the battle going.
  bool HasBufferCard() const;

  engine::Routine OnBattleEnd(EventDefine_Game::OnBattleEndCoroutine* message);
  engine::Routine DisplayNext();
  engine::Routine GenerateEnemyCoroutine(Wave datas);

 private:
  INextTurnEnemyIndicator* Indicator() const;
  bool listening_ = false;
};

}  // namespace Game::Scene::Battle
