// Base of the skill cards that take two cards on the board, one after the
// other. The first valid pick keeps the card selected (the display state asks,
// see ConsumeKeepSelectingAfterCurrentAttempt), shows that card as chosen with
// an arrow from it to the pointer and outlines the valid second picks; a click
// on one of them runs the effect under the handle named after this class. The
// first pick is never the second, and the played card is never either.
#pragma once
#include <memory>

#include "cards/CardUsage.h"
#include "cards/view/Indicator.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "usages/UsageMarks.h"

namespace Game::Cards::Usage {

class UBase_HandleTwoCards : public CardUsage {
 public:
  static constexpr const char* HandleName = "UBase_HandleTwoCards";
  static constexpr float IndicatorWidth = 0.009f;

  // 1: picking the first card; 2: picking the second.
  int selectStep = 1;
  engine::Ref<CardDriver> firstCardDriver;
  engine::Ref<CardDriver> secondCardDriver;
  bool keepSelectingAfterCurrentAttempt = false;
  engine::Color unSelectedColor = Marks::Unselected;
  engine::Color selectedColor = Marks::Selected;
  engine::Color highLightColor = Marks::HighLight;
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
  virtual bool IsTargetTypeFirst(Card* target) = 0;
  virtual bool IsTargetTypeSecond(Card* target) = 0;

  void RefreshSelectionUI();
  void EnsureIndicator();
  void ReleaseIndicator();
  void CleanAffect();

 private:
  void ResetSelection();
  // The card on the cell when it is on the board and not the played card.
  CardDriver* OtherCardOn(CardGrid* cell);
};

}  // namespace Game::Cards::Usage
