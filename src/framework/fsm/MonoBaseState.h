// A state of a MonoFSM that is a scene component, so it can own views, cameras
// and routines of its mode (the battle's modes are such states). The machine
// calls the hooks; a state switches the machine through its owner.
#pragma once
#include "engine/Behaviour.h"

namespace Quillmoor::FSM {

class MonoFSM;

class MonoBaseState : public engine::Behaviour {
 public:
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit(MonoBaseState* nextState) = 0;

  void SetOwner(MonoFSM* owner) { fsm = owner; }

 protected:
  MonoFSM* fsm = nullptr;
};

}  // namespace Quillmoor::FSM
