// The usage of a card already on the board that the player drags onto another
// board card: when an unlocked formula of the run's player joins the two, the
// card on the target cell is replaced by the merged card and the dragged card
// goes. While the drag lasts every card it can merge with is outlined, and
// hovering such a card shows beside it the card the merge would make and that
// card's description. It has no usage asset; the drag receiver makes one per
// card by its class name.
#pragma once
#include "cards/CardUsage.h"
#include "cards/describe/IDescriber.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "usages/UsageMarks.h"

namespace Game::Cards::Usage {

class Usage_Merge : public CardUsage {
 public:
  static constexpr const char* PlantSound = "plant";

  engine::Color unSelectedColor = Marks::Unselected;

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnExit() override;
  void OnGridEnter(engine::GameObject* target) override;
  void OnGridExit(engine::GameObject* target) override;
  // Forgets the preview's cell and destroys its two windows.
  void CleanMergeTip();

  Game::UI::ICardPreviewWindow* MergeTipUI = nullptr;
  Game::UI::IDescriptionWindow* MergeTipUIText = nullptr;
  CardGrid* currentTipGrid = nullptr;

 private:
  engine::Ref<engine::GameObject> tipObject_, tipTextObject_;
  // Every card on the board with its dotted outline set: shown for the dragged
  // card's partners when `show`, hidden on all otherwise.
  void ShowPartnerOutlines(bool show);
};

}  // namespace Game::Cards::Usage
