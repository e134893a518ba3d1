/*
 * Puts one board check in front of CS_Attack::Execute. The board is asked anew at each action, so
 * the card shoots again once the cell ahead is clear.
 */
#include "skills/CS_ScaredyShroom.h"

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillUtils.h"

namespace Game::Cards::Skill {

engine::Routine CS_ScaredyShroom::Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) {
  if (HasEnemyDirectlyInFront(driver)) return {};
  return CS_Attack::Execute(std::move(context), driver);
}

// Whatever is missing counts as nobody in front, so the attack goes ahead: no cell ahead, an empty
// one, or a dead card in it.
bool CS_ScaredyShroom::HasEnemyDirectlyInFront(CardDriver* driver) const {
  if (!driver || !driver->GetCard() || !driver->TargetGrid()) return false;
  // Forward depends on the side: direction 1 for an enemy card, 0 otherwise.
  const int direction = driver->GetCard()->cardData->IsEnemy ? 1 : 0;
  CardGrid* front = CardSkillUtils::FindNearGrid(direction, driver->TargetGrid());
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  CardDriver* other = front && board ? board->GetCardDriver(*front) : nullptr;
  return other && !other->IsDead() && other->GetCard() && !driver->GetCard()->IsTheSameForce(*other->GetCard());
}

}  // namespace Game::Cards::Skill
