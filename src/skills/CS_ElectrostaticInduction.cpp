/*
 * Keeps a shared static count of the standing cards with this skill. Placement adds one, and death
 * or driver unbinding takes it back.
 */
#include "skills/CS_ElectrostaticInduction.h"

#include "cards/state/GameBattleState.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::GameBattleState;

engine::Routine CS_ElectrostaticInduction::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_ElectrostaticInduction::OnCardDisplay(CardDriver*) {
  if (counted_) return {};
  counted_ = true;
  GameBattleState::ElectrostaticInductionCount += 1;
  return {};
}

engine::Routine CS_ElectrostaticInduction::OnCardKilled(CardDriver*) {
  Leave();
  return {};
}

void CS_ElectrostaticInduction::OnDriverDisBind(CardDriver*) { Leave(); }

// Reached from both the kill and the unbind, so one card may come here twice; counted_ lets only
// the first call lower the shared count.
void CS_ElectrostaticInduction::Leave() {
  if (!counted_) return;
  counted_ = false;
  // Never below 0: a scene load may have cleared the count while the card stood.
  if (GameBattleState::ElectrostaticInductionCount > 0) GameBattleState::ElectrostaticInductionCount -= 1;
}

}  // namespace Game::Cards::Skill
