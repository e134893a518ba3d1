// A state of a NonMonoFSM: a plain object, for machines that need no scene
// component per state.
#pragma once

namespace Quillmoor::FSM {

class NonMonoFSM;

class NonMonoBaseState {
 public:
  virtual ~NonMonoBaseState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit(NonMonoBaseState* nextState) = 0;

  void SetOwner(NonMonoFSM* owner) { fsm = owner; }

 protected:
  NonMonoFSM* fsm = nullptr;
};

}  // namespace Quillmoor::FSM
