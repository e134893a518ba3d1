// Base of the skill cards played on one cell. While aimed, every valid cell
// shows its line, over-bright under the pointer; a click on a valid cell pays,
// holds "LOCK", sends the played card off, plays "plant" at the cell and runs
// the effect there.
#pragma once
#include "cards/CardUsage.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "framework/input/RayDetector.h"
#include "usages/UsageMarks.h"

namespace Game::Cards::Usage {

class UBase_HandleOneGrid : public CardUsage {
 public:
  static constexpr const char* PlantSound = "plant";

  // On the layer "Grid", from the first per-frame update on.
  Quillmoor::RayDetector gridDetector;
  engine::Color unSelectedColor = Marks::Unselected;
  engine::Color SelectedColor = Marks::Selected;
  engine::Color HighLightColor = Marks::HighLight;
  // The chosen cell while the effect runs.
  engine::Ref<CardGrid> targetGrid;

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnSelectUpdate() override;
  void OnExit() override;
  void OnGridEnter(engine::GameObject* target) override;
  void OnGridExit(engine::GameObject* target) override;

  virtual bool IsTargetGrid(CardGrid* grid) = 0;
  virtual engine::Routine StartExecute();
  virtual engine::Routine HandleExecute() = 0;
};

}  // namespace Game::Cards::Usage
