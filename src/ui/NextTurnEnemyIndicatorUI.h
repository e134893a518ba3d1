// The heads-up preview of the next wave: one slot per lawn column holding the
// enemy that will enter there, or a placeholder. Kept as plain slots until the
// interface draws them.
#pragma once
#include <utility>
#include <vector>

#include "battle/IBattleUIServices.h"
#include "framework/BaseMonoManager.h"

namespace Game::UI {

using Game::Scene::Battle::CardPtr;

class NextTurnEnemyIndicatorUI : public Quillmoor::BaseMonoManager<NextTurnEnemyIndicatorUI>,
                                 public Game::Scene::Battle::INextTurnEnemyIndicator {
 public:
  static constexpr int DefaultColumnCount = 3;

  // One entry per column; none is a placeholder.
  std::vector<CardPtr> slots;

  void SetNextTurnEnemyCards(const std::vector<std::pair<int, CardPtr>>& datas) override;
  void Clear() override { slots.clear(); }
};

}  // namespace Game::UI
