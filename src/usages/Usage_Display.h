// The usage of every creature card. Played from the hand it plants the card on
// an empty cell of a kind the card's definition allows, or merges it into a
// board card that an unlocked formula joins it with; handed a card already on
// the board (one that can move) it moves the card to another empty cell. While
// the card is aimed, the cells it may go to show their lines, its merge
// partners their outlines, and a hovered cell previews its attack range.
#pragma once
#include <memory>

#include "cards/CardUsage.h"
#include "engine/render/Color.h"
#include "framework/input/RayDetector.h"
#include "usages/UsageMarks.h"

namespace Game::Cards::Usage {

class Usage_Display : public CardUsage {
 public:
  static constexpr const char* PlantSound = "plant";
  static constexpr const char* MoveSound = "tap_LP";
  // How long a hand placement holds the input gate before the card's display hooks run.
  static constexpr float PlaceLockSeconds = 0.04f;

  engine::Color unSelectedColor = Marks::Unselected;
  engine::Color SelectedColor = Marks::Selected;
  engine::Color HighLightColor = Marks::HighLight;
  // Made on the first per-frame update.
  std::unique_ptr<Quillmoor::RayDetector> detector;

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnSelectUpdate() override;
  void OnExit() override;
  void OnGridEnter(engine::GameObject* target) override;
  void OnGridExit(engine::GameObject* target) override;

  // What the card does once planted and its skills' display hooks have run.
  virtual engine::Routine OnDisplay();
  // The cell holds no card and is of a kind the card's definition lists.
  virtual bool IsPlantable(CardGrid* grid, Card* card);
  // The cell holds a card that the player's formulas merge the given card into.
  virtual bool CanMergeAt(CardGrid* grid, Card* card);
  // Puts the merged card in place of the card on the cell; false when none can be made.
  virtual bool MergeCard(CardGrid* grid);

  engine::Routine PlaceCard(CardGrid* targetGrid);
  void CleanEffect();

 private:
  bool MergeInto(CardGrid* grid, std::shared_ptr<Card> merged);
  std::shared_ptr<Card> BuildMerged(CardGrid* grid);
};

}  // namespace Game::Cards::Usage
