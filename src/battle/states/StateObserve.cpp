/*
 * Shows the attack range on each update while the renderer exists, then on leaving lowers the
 * camera priority to 0 and clears the range.
 */
#include "battle/states/StateObserve.h"

#include "battle/AttackRangeRender.h"

namespace Game::Scene::Battle {

void StateObserve::OnUpdate() {
  if (AttackRangeRender* range = rangeRender.Get()) range->ShowCardAttackRange();
}

void StateObserve::OnExit(Quillmoor::FSM::MonoBaseState*) {
  SetCameraPriority(virtualCamera, 0);
  if (AttackRangeRender* range = rangeRender.Get()) range->Clear();
}

}  // namespace Game::Scene::Battle
