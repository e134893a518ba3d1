/*
 * Charges the chosen enemy with "layer" layers of electricity, then draws "drawCount" cards and
 * waits until the draw is done.
 */
#include "usages/skill/U_Thunder.h"

#include "battle/DeckManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Thunder::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_Thunder::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // Handed to the draw below; the shared pointer keeps the played card alive while the draw is
  // awaited, and is null when there is no driver.
  std::shared_ptr<Card> played = driver ? driver->CardPtr() : nullptr;
  TargetSteps::AddLayers(target, TargetSteps::ElectricityBuff, GetVal<int>("layer"));
  TargetSteps::ElectricitySoundAtOrigin();
  if (auto* deck = Game::Scene::Battle::DeckManager::Instance())
    if (const int count = GetVal<int>("drawCount"); count > 0) co_await deck->DrawCards(count, played);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Usage
