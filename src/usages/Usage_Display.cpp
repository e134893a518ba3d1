#include "usages/Usage_Display.h"

#include <algorithm>

#include "battle/AttackRangeRender.h"
#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillBase.h"
#include "cards/CardSkillManager.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "framework/GameManager.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "framework/input/MyInput.h"
#include "usages/merge/BoardMerge.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::AttackRangeRender;
using Game::Scene::Battle::HandManager;
using Placement = Events::GameEvent::OnCardDisplayPlacementType;

namespace {

void PlayAt(const char* sound, const glm::vec3& position) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance()) audio->PlayAtPosition(sound, position, 1.0f, 1.0f);
}

void ClearRangePreview() {
  if (AttackRangeRender* range = AttackRangeRender::Instance()) range->OnCardExit(nullptr);
}

}  // namespace

bool Usage_Display::IsPlantable(CardGrid* grid, Card* target) {
  if (!grid || !target || !grid->IsEmpty()) return false;
  // The definition's list, not the record's: a record read from an old save
  // keeps the list it was made with, while the definition says where the card
  // may go now.
  std::shared_ptr<const CardConfig> config = target->Config();
  if (!config) return false;
  const auto& kinds = config->plantableGridTypList;
  return std::find(kinds.begin(), kinds.end(), grid->gridType) != kinds.end();
}

bool Usage_Display::CanMergeAt(CardGrid* grid, Card* target) {
  if (!grid || !target) return false;
  CardDriver* onCell = grid->GetCardDriver();
  if (!onCell || !onCell->GetCard()) return false;
  FormulaManager* formulas = FormulaManager::Player();
  return formulas && formulas->IsMergeable(onCell->GetCard(), target);
}

void Usage_Display::OnEnterSelect() {
  for (CardGrid* cell : Marks::BoardCells()) {
    if (IsPlantable(cell, card))
      cell->ShowLine(true);
    else if (CanMergeAt(cell, card))
      Marks::ShowOutline(cell->GetCardDriver(), unSelectedColor);
  }
}

void Usage_Display::OnSelectUpdate() {
  if (!detector) detector = std::make_unique<Quillmoor::RayDetector>();
  detector->RaycastHoverDetect(
      engine::LayerMask::GetMask({"Grid"}), [this](engine::GameObject* o) { OnGridEnter(o); },
      [this](engine::GameObject* o) { OnGridExit(o); });
}

void Usage_Display::OnGridEnter(engine::GameObject* target) {
  CardGrid* cell = Marks::CellOf(target);
  if (!cell) return;
  Marks::HoverLine(cell);
  if (IsPlantable(cell, card)) {
    if (AttackRangeRender* range = AttackRangeRender::Instance()) range->ShowCardAttackRange(card, cell);
  } else if (CanMergeAt(cell, card)) {
    Marks::SetOutlineColor(cell->GetCardDriver(), SelectedColor);
  }
}

void Usage_Display::OnGridExit(engine::GameObject* target) {
  if (CardGrid* cell = Marks::CellOf(target)) {
    Marks::RestLine(cell);
    if (CanMergeAt(cell, card)) Marks::SetOutlineColor(cell->GetCardDriver(), unSelectedColor);
  }
  ClearRangePreview();
}

void Usage_Display::OnExit() { CleanEffect(); }

void Usage_Display::CleanEffect() {
  for (CardGrid* cell : Marks::BoardCells()) {
    cell->ChangeLineColor(Marks::LineRest);
    cell->ShowLine(false);
    Marks::HideOutline(cell->GetCardDriver());
  }
  ClearRangePreview();
}

std::shared_ptr<Card> Usage_Display::BuildMerged(CardGrid* grid) {
  CardDriver* onCell = grid ? grid->GetCardDriver() : nullptr;
  FormulaManager* formulas = FormulaManager::Player();
  std::shared_ptr<Card> merged;
  if (!onCell || !onCell->GetCard() || !formulas || !formulas->TryGetMergedCard(onCell->GetCard(), card, merged))
    return nullptr;
  return merged;
}

engine::Routine Usage_Display::ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) {
  auto report = [&OnExecuteEnd](bool success) {
    if (OnExecuteEnd) OnExecuteEnd(success);
  };
  if (!driver || !card) {
    report(false);
    co_return;
  }
  if (IsPlantable(grid, card)) {
    HandleCost();
    if (auto* host = Quillmoor::GameManager::Instance()) host->StartCoroutine(PlaceCard(grid));
    report(true);
    co_return;
  }
  if (CanMergeAt(grid, card)) {
    // Built before anything is paid: a formula that yields no card must leave
    // the played card where it was, in the hand and unpaid.
    std::shared_ptr<Card> merged = BuildMerged(grid);
    if (merged) {
      HandleCost();
      report(MergeInto(grid, std::move(merged)));
      co_return;
    }
  }
  report(false);
}

engine::Routine Usage_Display::PlaceCard(CardGrid* targetGrid) {
  // The card and its object may go while the hooks run (a one-shot plant that
  // explodes); the card, which owns this usage, is held for the whole routine.
  std::shared_ptr<Card> keep = driver ? driver->CardPtr() : nullptr;
  engine::Ref<CardDriver> placed(driver);
  engine::Ref<CardGrid> cell(targetGrid);
  if (!keep || !placed || !cell) co_return;

  if (placed->cardStateType == CardStateType::Battle) {
    MyInput::Lock();
    PlayAt(MoveSound, placed->transform().position());
    cell->SetCard(placed.Get(), false, false, Placement::Normal);
    MyInput::ReleaseLock();
    co_return;
  }

  MyInput::Lock();
  PlayAt(PlantSound, placed->transform().position());
  cell->SetCard(placed.Get(), false, true, Placement::Normal);
  // The display state has taken it out of the hand already; a card that is not
  // there is left alone rather than laying the hand out again for nothing.
  if (HandManager* hand = HandManager::Instance(); hand && hand->GetCardIndex(placed.Get()) >= 0)
    hand->DepartCard(keep, true);
  co_await engine::WaitSeconds{PlaceLockSeconds};
  MyInput::ReleaseLock();

  // The same hooks a card created on a cell runs, on its own object, one after
  // another; the placement ends when the last has.
  if (auto* skills = keep->SkillManager()) {
    for (const auto& skill : skills->GetSkillList()) {
      if (!placed || placed->IsDead()) break;
      CardDriver* target = placed.Get();
      engine::Coroutine hook =
          placed->StartDriverCoroutine(engine::MakeRoutine([skill, target] { return skill->OnCardDisplay(target); }));
      co_await hook;
    }
  }
  if (!placed || placed->IsDead()) co_return;
  co_await OnDisplay();
}

engine::Routine Usage_Display::OnDisplay() { co_return; }

bool Usage_Display::MergeCard(CardGrid* grid) { return MergeInto(grid, BuildMerged(grid)); }

bool Usage_Display::MergeInto(CardGrid* grid, std::shared_ptr<Card> merged) {
  CardDriver* onCell = grid ? grid->GetCardDriver() : nullptr;
  if (!onCell || !merged || !driver) return false;
  PlayAt(PlantSound, grid->transform().position());
  MergeOntoBoard(*onCell, *driver, std::move(merged));
  return true;
}

}  // namespace Game::Cards::Usage
