/*
 * Switches the card's CS_Move on and off in turn and previews the coming step. MoveCounter holds
 * the phase, and TriggerMove carries a switch over to the move, the NextAction text and the
 * preview. Binding, display and switching all redraw through RefreshMovePreview, which clears
 * first, so at most one outline and one line exist.
 */
#include "skills/CS_MoveSlow.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/CardSkillUtils.h"
#include "cards/view/Indicator.h"
#include "engine/GameObject.h"
#include "skills/BOSSUTILS.h"
#include "skills/CS_Move.h"
#include "skills/GridIndicator.h"

namespace Game::Cards::Skill {

CS_MoveSlow::CS_MoveSlow() = default;

// Dropping the skill without its removal hooks must not leave the outline behind.
CS_MoveSlow::~CS_MoveSlow() { ClearMovePreview(); }

engine::Routine CS_MoveSlow::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  // Starting at 1, the counter is 2 while TriggerMove(true) refreshes, so no preview is drawn, and
  // then becomes 0. The next run raises it to 1 before TriggerMove(false), which draws the
  // preview.
  const int counter = MoveCounter++;
  if (counter == 1) {
    TriggerMove(true);
    MoveCounter = 0;
  } else {
    TriggerMove(false);
  }
  return {};
}

void CS_MoveSlow::OnAdd() { TriggerMove(false); }

void CS_MoveSlow::OnRemove() {
  // Leaves the move enabled once the skill is gone. With MoveCounter at 1 this call redraws the
  // preview, hence the clearing after it.
  TriggerMove(true);
  ClearMovePreview();
}

engine::Routine CS_MoveSlow::OnCardDisplay(CardDriver*) {
  RefreshMovePreview();
  return {};
}

void CS_MoveSlow::OnDriverBind(CardDriver* driver) {
  bindDriver = engine::Ref<CardDriver>(driver);
  RefreshMovePreview();
}

void CS_MoveSlow::OnDriverDisBind(CardDriver* driver) {
  // Unbinding an older driver keeps a newer binding, though the preview is cleared either way.
  if (bindDriver.RawPointer() == driver) bindDriver.Reset();
  ClearMovePreview();
}

void CS_MoveSlow::TriggerMove(bool isAble) {
  // The text speaks of the turn after: a move enabled now means resting next, and the reverse.
  SetVal<std::string>("NextAction", isAble ? "下回合静止" : "下回合移动");
  std::shared_ptr<CS_Move> move;
  if (card && card->SkillManager() && card->SkillManager()->TryGetSkill(move)) move->IsDisable = !isAble;
  RefreshMovePreview();
}

void CS_MoveSlow::RefreshMovePreview() {
  ClearMovePreview();
  CardDriver* driver = bindDriver.Get();
  if (!driver || driver->IsDead() || !driver->TargetGrid() || !card) return;
  if (!Game::Scene::Battle::GridManager::Instance() || MoveCounter != 1) return;
  const int direction = card->cardData->IsEnemy ? 1 : 0;
  CardGrid* from = driver->TargetGrid();
  CardGrid* next = CardSkillUtils::FindNearGrid(direction, from);
  if (!next) return;
  previewDashedObject = BOSSUTILS::ShowGridDottedLine(next, PreviewGridDescription, engine::Colors::white);
  previewMoveIndicator = std::make_unique<Indicator>(PreviewLineWidth, nullptr);
  previewMoveIndicator->SetColor(engine::Colors::white);
  previewMoveIndicator->FixSourcePoint(&from->transform());
  previewMoveIndicator->FixTargetPoint(&next->transform());
  previewMoveIndicator->Update();
}

void CS_MoveSlow::ClearMovePreview() {
  if (GridIndicator* outline = previewDashedObject.Get()) engine::Destroy(outline->gameObject());
  previewDashedObject.Reset();
  if (previewMoveIndicator) previewMoveIndicator->Release();
  previewMoveIndicator.reset();
}

}  // namespace Game::Cards::Skill
