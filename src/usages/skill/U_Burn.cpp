/*
 * Adds power layers to the target, flashes it red and waits half a second.
 */
#include "usages/skill/U_Burn.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Burn::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_Burn::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // The amount is read from this usage's "value" entry when the card is played, not fixed in code.
  TargetSteps::AddLayers(target, TargetSteps::PowerBuff, GetVal<int>("value"));
  TargetSteps::Flash(target, TargetSteps::Red);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Usage
