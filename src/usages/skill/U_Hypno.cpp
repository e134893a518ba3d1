/*
 * Detaches the card from its board driver, destroys that driver and builds a new one for the same
 * card, which then joins the hand from the old position.
 */
#include "usages/skill/U_Hypno.h"

#include <memory>

#include "battle/DeckManager.h"
#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::DeckManager;
using Game::Scene::Battle::HandManager;

bool U_Hypno::IsTargetType(Card* target) {
  return target && target->cardData && target->cardData->IsEnemy && !target->IsBoss() &&
         target->cardData->CardRarity != CardRarity::Epic;
}

engine::Routine U_Hypno::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!target || !target->GetCard()) co_return;
  // The card and its position are taken now because both are read through the driver, which is
  // destroyed before they are used again.
  std::shared_ptr<Card> captured = target->CardPtr();
  const glm::vec3 at = target->transform().position();
  if (CardGrid* cell = target->TargetGrid()) cell->RemoveCard();
  engine::Destroy(target->gameObject());

  // The side flips before the reset and before the new driver is built, so both steps work on a
  // card that is already friendly.
  captured->cardData->IsEnemy = false;
  if (DeckManager::Instance()) DeckManager::ResetReturnedUnitCardState(captured);
  CardDriver* joined = CardFactory::CreateCardDriver(captured);
  HandManager* hand = HandManager::Instance();
  if (!joined || !hand) co_return;
  joined->transform().SetPosition(at);
  co_await hand->JoinCardCoroutine(joined);
}

}  // namespace Game::Cards::Usage
