/*
 * Creates a SmallShroom card through the factory and passes it to the hand, ending without effect
 * if either the hand or the card is absent.
 */
#include "skills/CS_Colnoy.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/HandManager.h"
#include "cards/CardFactory.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Colnoy::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  auto* hand = Game::Scene::Battle::HandManager::Instance();
  if (!hand) co_return;
  auto mushroom = CardFactory::CreateCard(CardType::SmallShroom);
  if (!mushroom) co_return;
  // Awaited, so the action lasts until the hand's routine has finished.
  co_await hand->JoinCardCoroutine(mushroom);
}

}  // namespace Game::Cards::Skill
