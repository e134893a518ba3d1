/*
 * Runs a machine over states held by shared pointers: the list is indexed by exact class, one
 * state is current, and each tick tests the transitions before updating it. Until the index is
 * built, Find answers null for every class, so no transition can fire.
 */
#include "framework/fsm/NonMonoFSM.h"

#include "framework/event/TypeName.h"

namespace Quillmoor::FSM {

bool NonMonoFSM::IsCurrentType(std::type_index type) const {
  return curState && std::type_index(typeid(*curState)) == type;
}

void NonMonoFSM::SwitchState(NonMonoBaseState* nextState) {
  if (!nextState) {
    engine::Log::Error("[NonMonoFSM] SwitchState: nextState is null.");
    return;
  }
  if (nextState == curState) return;
  if (curState) curState->OnExit(nextState);
  // Set before OnEnter, so a switch made inside the enter hook exits this state and not the old
  // one.
  curState = nextState;
  nextState->OnEnter();
}

void NonMonoFSM::Update() {
  if (!curState) return;
  // Taken once, so edges are matched against the state the tick began with, even if a condition
  // switches state itself.
  const std::type_index currentType = typeid(*curState);
  for (size_t i = 0; i < transitions.size(); ++i) {
    // Each transition sits behind its own pointer, so this reference survives the list growing
    // during a callback.
    NonMonoTransition& transition = *transitions[i];
    if (transition.FromType != currentType) continue;
    if (!transition.Condition || !transition.Condition()) continue;
    std::shared_ptr<NonMonoBaseState> target = Find(transition.ToType);
    if (!target) continue;
    SwitchState(target.get());
    if (transition.OnTransitionEnd) transition.OnTransitionEnd();
    break;
  }
  // After a transition this is the new state, which gets OnEnter and its first OnUpdate in one
  // tick.
  curState->OnUpdate();
  flag = false;
}

void NonMonoFSM::SetValue(const std::string& key, std::any value) {
  if (!valueDic) valueDic.emplace();
  (*valueDic)[key] = std::move(value);
}

std::shared_ptr<NonMonoBaseState> NonMonoFSM::Find(std::type_index type) const {
  if (!stateDic) return nullptr;
  auto it = stateDic->find(type);
  return it == stateDic->end() ? nullptr : it->second;
}

void NonMonoFSM::BuildStateDic() {
  stateDic.emplace();
  for (const auto& state : stateList) {
    if (!state) continue;
    state->SetOwner(this);
    const std::type_index type = typeid(*state);
    if (!stateDic->emplace(type, state).second)
      engine::Log::Error("[NonMonoFSM] Two states of class " + TypeName(type) + "; the second is left out.");
  }
}

void NonMonoFSM::RefuseSwitch() const {
  const std::string message = "同一帧不能多次切换";
  if (Logger) Logger(message);
  else engine::Log::Info(message);
}

void NonMonoFSM::ReportMissing(std::type_index type) {
  engine::Log::Error("State type not found: " + TypeName(type));
}

}  // namespace Quillmoor::FSM
