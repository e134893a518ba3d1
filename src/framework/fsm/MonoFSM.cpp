/*
 * Gathers an object's state components into the list that InitDefaultState later indexes by exact
 * class.
 */
#include "framework/fsm/MonoFSM.h"

#include "engine/GameObject.h"

namespace Quillmoor::FSM {

void MonoFSM::AddStatesOf(engine::GameObject& holder) {
  for (MonoBaseState* state : holder.GetComponents<MonoBaseState>()) {
    state->SetOwner(this);
    stateList.push_back(engine::Ref<MonoBaseState>(state));
  }
}

}  // namespace Quillmoor::FSM
