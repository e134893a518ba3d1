/*
 * Lowers the chosen enemy's attack through negative buff layers, then runs the shared exhaust pick
 * and ends when that pick does.
 */
#include "usages/skill/U_RouRuoZhanJi.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/ExhaustPick.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_RouRuoZhanJi::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_RouRuoZhanJi::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  // The amount is negated here: a "PowerReduce" of 2 adds -2 layers.
  TargetSteps::AddLayers(target, TargetSteps::PowerBuff, -GetVal<int>("PowerReduce"));
  TargetSteps::Shake(target);
  co_await ExhaustPick::Run(ExhaustPickKind::Add);
}

}  // namespace Game::Cards::Usage
