/*
 * Draws as many cards as there are living friendly creatures on the board. The target must be
 * present, but its own values do not affect the number.
 */
#include "usages/skill/U_Harvest.h"

#include "battle/DeckManager.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::DeckManager;
using Game::Scene::Battle::GridManager;

bool U_Harvest::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_Harvest::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  GridManager* grid = GridManager::Instance();
  if (!target || !target->GetCard() || !grid) co_return;
  int count = 0;
  // Dead cards and cards that are not creatures are left out: five friendly cards with one dead
  // and one no creature give 3 draws.
  for (CardDriver* onBoard : grid->GetAllFriendCardDriver())
    if (Steps::IsLive(onBoard) && Steps::IsCreature(onBoard->GetCard())) ++count;
  DeckManager* deck = DeckManager::Instance();
  if (count <= 0 || !deck) co_return;
  // The played card is handed to the draw; without a driver it is null.
  std::shared_ptr<Card> played = driver ? driver->CardPtr() : nullptr;
  engine::Routine draw = deck->DrawCards(count, played);
  // Awaiting the draw keeps this routine running until the draw has finished.
  co_await draw;
}

}  // namespace Game::Cards::Usage
