// MonoFSM's twin over plain-object states, owning them (the shared core is
// StateMachine).
#pragma once
#include <memory>

#include "framework/fsm/NonMonoBaseState.h"
#include "framework/fsm/NonMonoTransition.h"
#include "framework/fsm/StateMachine.h"

namespace Quillmoor::FSM {

class NonMonoFSM
    : public StateMachine<NonMonoFSM, NonMonoBaseState, std::shared_ptr<NonMonoBaseState>, NonMonoBaseState*> {
 public:
  NonMonoFSM() : StateMachine("NonMonoFSM") {}
};

}  // namespace Quillmoor::FSM
