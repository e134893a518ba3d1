/*
 * Deals a fixed hit and leaves the kill reward to OnKillTarget, which adds the dead card's config
 * to the player's inventory and starts the flight to its pile.
 */
#include "usages/skill/U_MasterBall.h"

#include "battle/CardInventory.h"
#include "battle/IBattlePlayer.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "framework/Service.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_MasterBall::IsTargetType(Card* target) { return TargetSteps::IsEnemyCreature(target) && !target->IsBoss(); }

engine::Routine U_MasterBall::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  TargetSteps::Hit(self, target, Damage, &OnKillTarget);
  co_await engine::WaitSeconds{0.35f};
}

void U_MasterBall::OnKillTarget(CardDriver* deadDriver) {
  // The boss is ruled out here as well, so this static callback does not lean on the check made
  // when aiming.
  if (!TargetSteps::Holds(deadDriver) || deadDriver->GetCard()->IsBoss()) return;
  // The inventory is given the config rather than the card from the battle, so the state of the
  // dead card is not what gets passed on.
  auto config = deadDriver->GetCard()->Config();
  if (!config) return;
  if (auto* player = Quillmoor::Service<Game::Scene::Battle::IBattlePlayer>::Get())
    if (auto* deck = player->GetPlayerCardInventory()) deck->AddCard(config.get());
  using Game::Scene::Battle::ICardTweenPanel;
  // The panel is looked up separately from the inventory, so without it the card is still added
  // and just the flight is left out.
  if (auto* flights = Quillmoor::Service<ICardTweenPanel>::Get())
    flights->CardEnterPileTween(deadDriver->CardPtr(), deadDriver->Position(), ICardTweenPanel::InventoryPilePos, 0.1f);
}

}  // namespace Game::Cards::Usage
