/*
 * Raises the target's maximum health and then heals it, with both amounts read from the card's
 * values.
 */
#include "usages/skill/U_JiaoShui.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_JiaoShui::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_JiaoShui::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  // The maximum goes up first: at 5 of 5 with both values 3, the heal has room to reach 8 of 8.
  data.MaxHealth += GetVal<int>("MaxHealth");
  if (const int heal = GetVal<int>("Heal"); heal > 0) target->Heal(heal);
  TargetSteps::Shake(target);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
