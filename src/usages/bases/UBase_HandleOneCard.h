// Base of the skill cards played on one card on the board. While aimed, every
// valid target shows its dotted outline, brighter under the pointer; a click
// on a valid target's cell pays, holds "LOCK", sends the played card off and
// runs the effect on that target. The effect class supplies the filter and the
// effect; the played card itself is never a target.
#pragma once
#include "cards/CardUsage.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "usages/UsageMarks.h"

namespace Game::Cards::Usage {

class UBase_HandleOneCard : public CardUsage {
 public:
  // The chosen card while the effect runs; reads as none once its object is gone.
  engine::Ref<CardDriver> targetCardDriver;
  engine::Color unSelectedColor = Marks::Unselected;
  engine::Color SelectedColor = Marks::Selected;
  engine::Color HighLightColor = Marks::HighLight;

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnSelectUpdate() override {}
  void OnExit() override;
  void OnGridEnter(engine::GameObject* target) override;
  void OnGridExit(engine::GameObject* target) override;

  virtual engine::Routine StartExecute();
  virtual engine::Routine HandleExecute() = 0;
  virtual bool IsTargetType(Card* target) = 0;

  void CleanAffect();

 private:
  // The card on the cell when it may be aimed at now, else none.
  CardDriver* TargetOn(CardGrid* cell);
};

}  // namespace Game::Cards::Usage
