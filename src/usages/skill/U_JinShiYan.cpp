/*
 * Trades a creature's range for power layers, moving the base range until the effective range
 * reads as wanted.
 */
#include "usages/skill/U_JinShiYan.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_JinShiYan::IsTargetType(Card* target) { return TargetSteps::IsFriendCreature(target); }

engine::Routine U_JinShiYan::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  LowerRange(data, GetVal<int>("RangeReduce"));
  TargetSteps::AddLayers(target, TargetSteps::PowerBuff, GetVal<int>("PowerLayer"));
  TargetSteps::Flash(target, TargetSteps::White);
  TargetSteps::Shake(target);
  TargetSteps::Draw2At(target);
  co_await engine::WaitSeconds{0.25f};
}

void U_JinShiYan::LowerRange(CardData& data, int reduce) {
  const int range = data.AttackRange();
  // Range 3 reduced by 1 gives 2, while range 2 reduced by 5 stops at 1.
  const int wanted = std::max(1, range - reduce);
  // For plain additive bonuses this step is enough: base 2 with a bonus of 1 reads 3, and a wanted
  // 2 moves the base to 1.
  data.ActualAttackRange += wanted - range;
  // Bonuses that are not plain sums: walk the base until the range is the one wanted.
  for (int step = 0; step < 64 && data.AttackRange() > wanted; ++step) --data.ActualAttackRange;
  // Climbs back when the steps above went below the wanted range. The cap of 64 ends either loop
  // if the range does not follow the base.
  for (int step = 0; step < 64 && data.AttackRange() < wanted; ++step) ++data.ActualAttackRange;
}

}  // namespace Game::Cards::Usage
