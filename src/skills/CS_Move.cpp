/*
 * Walks a card cell by cell until its steps run out, a cell is occupied or the board ends. Execute
 * first lets listeners veto the move, then loops; an occupied cell hands control to OnCardBlock
 * and ends the walk, while the edge leads to LeaveBoard, which runs Attack and then destroys the
 * card. The driver can vanish during a wait, so it is held in a Ref and tested again before
 * further use.
 */
#include "skills/CS_Move.h"

#include <algorithm>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillUtils.h"
#include "cards/EventDefine_Dialog.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {
namespace {

using Msg = Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

}  // namespace

engine::Routine CS_Move::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  engine::Ref<CardDriver> self(driver);
  if (IsDisable || !self || !self->TargetGrid() || !card) co_return;

  Msg::OnCardMoveAttempt attempt;
  attempt.movingCard = card;
  attempt.movingDriver = driver;
  // Sent by pointer so that a listener can clear canMove, which is read right after.
  EventMgr::Trigger<Msg::OnCardMoveAttempt>(&attempt);
  if (!attempt.canMove) co_return;

  const int direction = card->cardData->IsEnemy ? 1 : 0;
  // A Step of 0 or less still walks one cell.
  const int steps = std::max(Step(), 1);
  for (int stepped = 0; stepped < steps; ++stepped) {
    if (!self) co_return;
    CardGrid* next = CardSkillUtils::FindNearGrid(direction, self->TargetGrid());
    if (!next) {
      co_await engine::WaitSeconds{0.2f};
      co_await LeaveBoard(self.Get());
      co_return;
    }
    Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
    if (!board) co_return;
    // With Step 2 and only the second cell taken, the card moves one cell and then raises the
    // block; steps left over are dropped.
    if (board->GetCardDriver(*next)) {
      co_await OnCardBlock.Invoke(next, self.Get());
      co_return;
    }
    // The cell is claimed before the animation plays, and the next round searches onward from the
    // card's new TargetGrid.
    board->SetCard(*next, self.Get(), false, false, Events::GameEvent::OnCardDisplayPlacementType::Normal);
    engine::tween::ShakeSettings shake;
    shake.strength = glm::vec3(0.0f, 10.0f, 0.0f);
    shake.vibrato = 20;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    engine::tween::ShakeRotation(self->transform(), 0.2f, shake)->LinkTo(self.Get());
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
      audio->PlayAtPosition("move", self->Position(), 0.5f, 1.0f);
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    auto walk = engine::tween::MoveTo(self->transform(), next->transform().position(), 0.2f);
    walk->SetEase(engine::tween::Ease::InOutQuad);
    walk->LinkTo(self.Get());
    co_await walk->WaitForCompletion();
    if (!self) co_return;
    // Entering the edge row is reaching the far side: no further step is needed.
    if (!CardSkillUtils::FindNearGrid(direction, next)) {
      co_await LeaveBoard(self.Get());
      co_return;
    }
  }
}

// Attack returns at once for a friendly card, so one that reaches the far side just leaves.
engine::Routine CS_Move::LeaveBoard(CardDriver* driver) {
  engine::Ref<CardDriver> self(driver);
  co_await Attack(driver);
  if (self) co_await self->DestroySelf(true);
}

engine::Routine CS_Move::Attack(CardDriver* driver) {
  engine::Ref<CardDriver> self(driver);
  if (!self || !card || !card->cardData->IsEnemy) co_return;
  co_await engine::WaitSeconds{0.2f};
  // A card that dies during the pause no longer hurts the player.
  if (!self || self->IsDead()) co_return;
  Msg::OnPlayerHurt hurt;
  // An attack of -2 counts as 0, but the event is still sent.
  hurt.hurtValue = std::max(0, card->cardData->AttackDamage());
  EventMgr::Trigger<Msg::OnPlayerHurt>(&hurt);
  EventDefine_Dialog::SceneBattle::OnPlayerHurt dialog;
  dialog.RestValue = 0;
  EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnPlayerHurt>(dialog);
}

}  // namespace Game::Cards::Skill
