// The state machine of the battle's modes: one state component per class, held
// by weak handles so a destroyed state reads as gone (the shared core is
// StateMachine).
#pragma once
#include "engine/Object.h"
#include "framework/fsm/MonoBaseState.h"
#include "framework/fsm/StateMachine.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::FSM {

class MonoFSM : public StateMachine<MonoFSM, MonoBaseState, engine::Ref<MonoBaseState>, engine::Ref<MonoBaseState>> {
 public:
  MonoFSM() : StateMachine("MonoFSM") {}

  // Owns and lists every state component on the object, in component order.
  void AddStatesOf(engine::GameObject& holder);

 protected:
  engine::Ref<MonoBaseState> defaultState;  // kept for authoring; nothing reads it
};

}  // namespace Quillmoor::FSM
