/*
 * Gives every live friendly card on the board one layer of the buff named by BuffName, then ends
 * the turn one frame later. The chosen target only lets the card be played; the effect itself
 * never reads it.
 */
#include "usages/skill/U_PotentialAccumulation.h"

#include "battle/BattleManager.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/GameManager.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_PotentialAccumulation::IsTargetType(Card* target) { return Steps::IsFriend(target); }

void U_PotentialAccumulation::ApplyBuffOnNextBattleStart() {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid) return;
  for (CardDriver* onBoard : grid->GetAllFriendCardDriver()) {
    if (!Steps::IsLive(onBoard)) continue;
    if (auto* skills = onBoard->GetCard()->SkillManager()) skills->AddCardBuff(BuffName, 1);
    Steps::Flash(*onBoard);
  }
}

engine::Routine U_PotentialAccumulation::HandleExecute() {
  ApplyBuffOnNextBattleStart();
  // The turn ends on the next frame, once the base has given the input back.
  if (auto* host = Quillmoor::GameManager::Instance())
    host->WaitToNextFrame([] {
      // Looked up inside the callback, because the battle may be gone by the time the next frame
      // comes.
      if (auto* battle = Game::Scene::Battle::BattleManager::Instance()) battle->EndMyTurnForce();
    });
  co_return;
}

}  // namespace Game::Cards::Usage
