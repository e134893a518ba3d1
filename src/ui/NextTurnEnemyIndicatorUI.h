// The heads-up preview of the next wave: one cell per lawn column holding a
// canvas card of the enemy that will enter there, or an empty cell. The enemy
// generator announces each wave through INextTurnEnemyIndicator; the cells are
// rebuilt under `rectParent` every time.
#pragma once
#include <utility>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/IBattleUIServices.h"
#include "engine/Object.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class Transform;
struct Template;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Game::UI {

using Game::Scene::Battle::CardPtr;

class NextTurnEnemyIndicatorUI : public Quillmoor::BaseMonoManager<NextTurnEnemyIndicatorUI>,
                                 public Game::Scene::Battle::INextTurnEnemyIndicator {
 public:
  // The INextTurnEnemyIndicator service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  static constexpr int DefaultColumnCount = 3;
  // A preview card's badges and numbers, in a canvas card's units (200 x 280).
  static constexpr float PreviewBadgeSize = 80.0f;
  static constexpr float PreviewNumberFontSize = 54.0f;

  // Holds the preview cells; without it only `slots` is kept.
  engine::Ref<engine::ui::RectTransform> rectParent;
  // The empty cell; none leaves an empty column without a cell.
  const engine::Template* OccupyCardPrefab = nullptr;

  // One entry per column; none is an empty column.
  std::vector<CardPtr> slots;

  void SetNextTurnEnemyCards(const std::vector<std::pair<int, CardPtr>>& datas) override;
  // A wave as the battle configuration lists it: a new enemy card of each set's
  // type in its column; none shows only empty cells.
  void SetNextTurnEnemyCards(const std::vector<Game::Scene::Battle::BattleConfig::CardSet>* cardSets);
  // The preview shows no turn count.
  void SetTurnCountText(int restCount, int MaxWave) {}
  void Clear() override;

  // A preview strip at the top middle of a screen canvas, its cells a fifth of a
  // canvas card, with the default empty cell.
  static NextTurnEnemyIndicatorUI* CreateOnCanvas(engine::Transform& canvas);
  // A faint card-sized frame.
  static const engine::Template& DefaultOccupyCardTemplate();

 private:
  void DestroyCells();
};

}  // namespace Game::UI
