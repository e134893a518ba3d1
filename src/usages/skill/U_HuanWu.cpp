/*
 * The chosen creature serves as the condition for the effect, while the layers go to the whole
 * list of living friendly creatures.
 */
#include "usages/skill/U_HuanWu.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_HuanWu::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_HuanWu::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  // A target that no longer holds cancels the effect for the entire board.
  if (!TargetSteps::Holds(target)) co_return;
  for (CardDriver* friendly : TargetSteps::LivingFriendCreatures()) {
    TargetSteps::AddLayers(friendly, "BufferTemp", 1);
    TargetSteps::Flash(friendly, TargetSteps::White);
  }
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
