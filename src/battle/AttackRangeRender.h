// Shows which cells a card would hit: while the pointer rests on a card on the
// board, and while a creature card being played is aimed at a cell, every cell
// in its attack range shows its marker, turned towards the side the card
// attacks. The cells come from the card's basic attack, which lives with the
// skills above the battle and answers IAttackRangeSkill.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/grid/CardGrid.h"
#include "framework/BaseMonoManager.h"
#include "framework/input/RayDetector.h"

namespace Game::Cards {
class Card;
}

namespace Game::Scene::Battle {

class GridManager;

class AttackRangeRender : public Quillmoor::BaseMonoManager<AttackRangeRender> {
 public:
  using Card = Game::Cards::Card;
  using GridList = std::vector<CardGrid*>;

  Quillmoor::RayDetector cardDetecator;
  GridManager* gridManager = nullptr;
  std::vector<engine::Ref<CardGrid>> buffer;

  void Awake() override;

  // One hover step on the layer "Card".
  void ShowCardAttackRange();
  void OnCardEnter(engine::GameObject* object);
  void OnCardExit(engine::GameObject* object);
  // The aiming preview of a creature card being played.
  void ShowCardAttackRange(Card* card, CardGrid* grid);
  // The cells of the card's basic attack from a cell; none without one.
  static std::optional<GridList> GetGridInRange(Card* sourceCard, CardGrid* sourceGrid);
  void Show(const std::optional<GridList>& grids, int attackDir);
  void Clear();

  // Compared only, never followed: the card may be gone.
  const Card* tempCard = nullptr;
  engine::Ref<CardGrid> tempGrid;

 private:
  void HideBuffer();
};

}  // namespace Game::Scene::Battle
