// Base of the skill cards that take a card on the board and then a cell. The
// first valid pick keeps the card selected (the display state asks, see
// ConsumeKeepSelectingAfterCurrentAttempt), outlines the chosen card and draws
// an arrow from it to the pointer; the valid cells then show their lines. A
// click on a valid cell runs the effect under the handle named after this
// class; any other click ends the attempt and the card goes back to the hand.
#pragma once
#include <memory>

#include "cards/CardUsage.h"
#include "cards/view/Indicator.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "usages/UsageMarks.h"

namespace Game::Cards::Usage {

class UBase_HandleOneCardAndOneGrid : public CardUsage {
 public:
  static constexpr const char* HandleName = "UBase_HandleOneCardAndOneGrid";
  static constexpr float IndicatorWidth = 0.009f;

  // 1: picking the card; 2: picking the cell.
  int selectStep = 1;
  engine::Ref<CardDriver> targetCardDriver;
  engine::Ref<CardGrid> targetGrid;
  bool keepSelectingAfterCurrentAttempt = false;
  engine::Color unSelectedColor = Marks::Unselected;
  engine::Color selectedColor = Marks::Selected;
  engine::Color highLightColor = Marks::HighLight;
  // The arrow from the chosen card to the pointer; none while not shown.
  std::unique_ptr<Indicator> indicator;

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnSelectUpdate() override;
  void OnExit() override;
  void OnGridEnter(engine::GameObject* target) override;
  void OnGridExit(engine::GameObject* target) override;
  bool ConsumeKeepSelectingAfterCurrentAttempt() override;

  virtual engine::Routine StartExecute();
  virtual engine::Routine HandleExecute() = 0;
  virtual bool IsTargetCard(Card* target) = 0;
  virtual bool IsTargetGrid(CardGrid* grid) = 0;

  void RefreshSelectionUI();
  void EnsureIndicator();
  void ReleaseIndicator();
  void CleanCardOutlines();
  void CleanGridLines();

 private:
  void ResetSelection();
  CardDriver* FirstPickOn(CardGrid* cell);
};

}  // namespace Game::Cards::Usage
