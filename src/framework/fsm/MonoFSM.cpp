#include "framework/fsm/MonoFSM.h"
#include "engine/GameObject.h"

namespace Quillmoor::FSM {

void MonoFSM::AddStatesOf(engine::GameObject& holder) {
  for (MonoBaseState* state : holder.GetComponents<MonoBaseState>()) {
    state->SetOwner(this);
    stateList.push_back(engine::Ref<MonoBaseState>(state));
  }
}

bool MonoFSM::IsCurrentType(std::type_index type) const {
  MonoBaseState* current = curState.Get();
  return current && std::type_index(typeid(*current)) == type;
}

void MonoFSM::SwitchState(MonoBaseState* nextState) {
  MonoBaseState* current = curState.Get();
  if (nextState == current) return;
  if (!nextState) {
    engine::Log::Error("[MonoFSM] SwitchState: nextState is null.");
    return;
  }
  if (current) current->OnExit(nextState);
  curState = nextState;
  nextState->OnEnter();
}

void MonoFSM::Update() {
  MonoBaseState* current = curState.Get();
  if (!current) return;
  const std::type_index currentType = typeid(*current);
  // By index: a condition or callback may add transitions.
  for (size_t i = 0; i < transitions.size(); ++i) {
    Transition& transition = *transitions[i];
    if (transition.FromType != currentType) continue;
    if (!transition.Condition || !transition.Condition()) continue;
    MonoBaseState* target = Find(transition.ToType);
    if (!target) continue;
    SwitchState(target);
    if (transition.OnTransitionEnd) transition.OnTransitionEnd();
    break;
  }
  if (MonoBaseState* now = curState.Get()) now->OnUpdate();
  flag = false;
}

void MonoFSM::SetValue(const std::string& key, std::any value) {
  if (!ValueDic) ValueDic.emplace();
  (*ValueDic)[key] = std::move(value);
}

MonoBaseState* MonoFSM::Find(std::type_index type) const {
  if (!stateDic) return nullptr;
  auto it = stateDic->find(type);
  return it == stateDic->end() ? nullptr : it->second.Get();
}

void MonoFSM::BuildStateDic() {
  stateDic.emplace();
  for (const auto& ref : stateList) {
    MonoBaseState* state = ref.Get();
    if (!state) continue;
    state->SetOwner(this);
    const std::type_index type = typeid(*state);
    if (!stateDic->emplace(type, ref).second)
      engine::Log::Error("[MonoFSM] Two states of class " + TypeName(type) + "; the second is left out.");
  }
}

void MonoFSM::ReportMissing(std::type_index type) {
  engine::Log::Error("[MonoFSM] State type not found: " + TypeName(type));
}

}  // namespace Quillmoor::FSM
