/*
 * Raises the chosen friendly card's ActualAttackRange by RangeBonus, then shows the change on the
 * card.
 */
#include "usages/skill/U_SniperRifle.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_SniperRifle::IsTargetType(Card* target) { return TargetSteps::IsFriend(target); }

engine::Routine U_SniperRifle::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  // Added to the current value, so plays stack: a range of 1 becomes 5, and 9 after a second play.
  data.ActualAttackRange += RangeBonus;
  TargetSteps::Flash(target, TargetSteps::White);
  TargetSteps::Shake(target);
  TargetSteps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
