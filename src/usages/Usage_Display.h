// The plain placement of a creature card: picked from the hand it outlines every
// free cell it may be planted on, and played on such a cell it pays its sun,
// tells the game it was used and stands on the cell, which announces it shown.
#pragma once
#include "cards/CardUsage.h"

namespace Game::Cards::Usage {

class Usage_Display : public CardUsage {
 public:
  static constexpr const char* PlantSound = "plant";

  // The cell holds no card and is of a kind the card may be planted on.
  static bool IsPlantable(CardGrid* grid, Card* card);

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnExit() override;

 private:
  void ShowMarks(bool show);
};

}  // namespace Game::Cards::Usage
