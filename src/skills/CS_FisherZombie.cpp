/*
 * Finds the first target in the card's facing direction and sets it on the neighbouring cell
 * towards the card. The search spans the whole board length rather than the card's own attack
 * range.
 */
#include "skills/CS_FisherZombie.h"

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillUtils.h"

namespace Game::Cards::Skill {

engine::Routine CS_FisherZombie::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  engine::Ref<CardDriver> self(driver);
  if (!self || self->IsDead() || !self->TargetGrid() || !self->GetCard()) co_return;
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  // An enemy card searches in direction 1, the other side in direction 0.
  const int direction = self->GetCard()->cardData->IsEnemy ? 1 : 0;
  const int reach = board ? board->Length() : self->GetCard()->cardData->AttackRange();
  CardDriver* target = CardSkillUtils::FindTargetCard(self->GetCard(), self->TargetGrid(), direction, reach);
  if (!target || !target->TargetGrid() || !board) co_return;
  // The pull goes against the search: a target found in direction 1 is moved in direction 0.
  CardGrid* pull = CardSkillUtils::FindNearGrid(direction == 0 ? 1 : 0, target->TargetGrid());
  // An occupied cell stops the pull, which also covers a target already next to the card.
  if (!pull || board->GetCardDriver(*pull)) co_return;
  board->SetCard(*pull, target, false, false, Events::GameEvent::OnCardDisplayPlacementType::Normal);
  target->FlashView(engine::Color(1, 1, 1, 1), 0.1f, 0.2f, 0.2f);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Skill
