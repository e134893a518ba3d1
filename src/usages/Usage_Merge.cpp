/*
 * Merges a played card into a card on the board and, while it is aimed, previews the result.
 * Selecting the card outlines its possible partners. Hovering one builds the merged card and opens
 * two windows beside it, which stay until the pointer leaves, another cell is entered or the usage
 * ends. Executing builds the merged card again, so the preview is never what gets placed.
 */
#include "usages/Usage_Merge.h"

#include <memory>

#include "battle/AttackRangeRender.h"
#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDescriber.h"
#include "cards/CardDriver.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "usages/merge/BoardMerge.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::AttackRangeRender;
using Game::Scene::Battle::GridManager;

void Usage_Merge::ShowPartnerOutlines(bool show) {
  GridManager* manager = GridManager::Instance();
  if (!manager) return;
  // Hiding needs no formulas: it clears the outline on every card, whether or not it was a
  // partner.
  FormulaManager* formulas = show ? FormulaManager::Player() : nullptr;
  for (const auto& cell : manager->grids) {
    CardGrid* live = cell.Get();
    CardDriver* onCell = live ? live->GetCardDriver() : nullptr;
    if (!onCell || !onCell->CardView) continue;
    if (!show) {
      onCell->CardView->SetDottedOutlineActive(false);
    } else if (formulas && formulas->IsMergeable(onCell->GetCard(), card)) {
      onCell->CardView->SetDottedOutlineColor(unSelectedColor);
      onCell->CardView->SetDottedOutlineActive(true);
    }
  }
}

void Usage_Merge::OnEnterSelect() { ShowPartnerOutlines(true); }

void Usage_Merge::OnExit() {
  ShowPartnerOutlines(false);
  if (AttackRangeRender* range = AttackRangeRender::Instance()) range->OnCardExit(nullptr);
  CleanMergeTip();
}

void Usage_Merge::OnGridEnter(engine::GameObject* target) {
  CardGrid* cell = Marks::CellOf(target);
  if (!cell) return;
  // Entering the same cell again keeps its windows, but only while both still exist; if either is
  // gone, both are made anew.
  if (cell == currentTipGrid && tipObject_ && tipTextObject_) return;
  FormulaManager* formulas = FormulaManager::Player();
  CardDriver* onCell = cell->GetCardDriver();
  std::shared_ptr<Card> merged;
  if (!formulas || !onCell || !formulas->TryGetMergedCard(onCell->GetCard(), card, merged) || !merged) {
    // A cell with no valid merge also closes the tip left from the cell before.
    CleanMergeTip();
    return;
  }
  // Has to come before currentTipGrid is set, because cleaning resets it to null.
  CleanMergeTip();
  currentTipGrid = cell;
  auto* host = Quillmoor::Service<Game::UI::IDescriber>::Get();
  if (!host) return;
  if ((MergeTipUI = host->CreateDescriptionWindowForCrd())) {
    tipObject_ = MergeTipUI->WindowObject();
    MergeTipUI->Show(merged);
    MergeTipUI->SetPos(&onCell->transform(), glm::vec3(-0.1f, 0.0f, 0.0f));
  }
  if ((MergeTipUIText = host->CreateDescriptionWindow())) {
    tipTextObject_ = MergeTipUIText->WindowObject();
    // A merged card without a describer gives an empty list.
    auto lines =
        merged->describer() ? merged->describer()->GetDescriberMessage() : std::vector<Game::UI::DescriberMessage>{};
    MergeTipUIText->Show(&lines);
    // Same x offset as the card window, but 0.13 along z, which keeps the two apart.
    MergeTipUIText->SetPos(&onCell->transform(), glm::vec3(-0.1f, 0.0f, 0.13f));
  }
}

void Usage_Merge::OnGridExit(engine::GameObject*) { CleanMergeTip(); }

void Usage_Merge::CleanMergeTip() {
  currentTipGrid = nullptr;
  // Works through the window objects; the describer pointers are only cleared, so repeated calls
  // do no harm.
  if (tipObject_) engine::Destroy(tipObject_.Get());
  if (tipTextObject_) engine::Destroy(tipTextObject_.Get());
  tipObject_ = nullptr;
  tipTextObject_ = nullptr;
  MergeTipUI = nullptr;
  MergeTipUIText = nullptr;
}

engine::Routine Usage_Merge::ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) {
  CardDriver* target = grid ? grid->GetCardDriver() : nullptr;
  FormulaManager* formulas = FormulaManager::Player();
  std::shared_ptr<Card> merged;
  // The formula is tried before HandleCost, so a refused merge reports false with nothing paid.
  if (!driver || !target || !formulas || !formulas->TryGetMergedCard(target->GetCard(), card, merged)) {
    if (OnExecuteEnd) OnExecuteEnd(false);
    co_return;
  }
  HandleCost();
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition(PlantSound, grid->transform().position(), 1.0f, 1.0f);
  CleanMergeTip();
  MergeOntoBoard(*target, *driver, std::move(merged));
  if (OnExecuteEnd) OnExecuteEnd(true);
}

}  // namespace Game::Cards::Usage
