// A conditional edge of a NonMonoFSM: the same edge as a MonoFSM's.
#pragma once
#include "framework/fsm/Transition.h"

namespace Quillmoor::FSM {

using NonMonoTransition = Transition;

}  // namespace Quillmoor::FSM
