#include "usages/skill/U_RouRuoZhanJi.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/ExhaustPick.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_RouRuoZhanJi::IsTargetType(Card* target) { return Steps::IsEnemy(target); }

engine::Routine U_RouRuoZhanJi::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  Steps::AddLayers(target, Steps::PowerBuff, -GetVal<int>("PowerReduce"));
  Steps::Shake(target);
  co_await ExhaustPick::Run(ExhaustPickKind::Add);
}

}  // namespace Game::Cards::Usage
