/*
 * Kills the chosen friendly creature, waits for the death to finish, then draws DrawCount cards.
 */
#include "usages/skill/U_Uproot.h"

#include "battle/DeckManager.h"
#include "cards/CardDriver.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_Uproot::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_Uproot::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!target || !target->GetCard()) co_return;
  co_await Steps::Kill(target);
  // Looked up after the kill, as the deck may have gone during the wait.
  if (auto* deck = Game::Scene::Battle::DeckManager::Instance()) co_await deck->DrawCards(DrawCount());
}

}  // namespace Game::Cards::Usage
