/*
 * Puts the ice layer on the target first, then waits for the whole draw before the closing pause.
 */
#include "usages/skill/U_IceClaw.h"

#include "battle/DeckManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_IceClaw::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_IceClaw::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  std::shared_ptr<Card> played = driver ? driver->CardPtr() : nullptr;
  TargetSteps::AddLayers(target, "Ice", 1);
  // Without a deck manager the draw is skipped, but the ice layer stays and the pause still runs.
  if (auto* deck = Game::Scene::Battle::DeckManager::Instance()) co_await deck->DrawCards(DrawCount, played);
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Cards::Usage
