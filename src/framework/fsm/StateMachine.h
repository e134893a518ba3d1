// The core both state machines share: states found by their exact class,
// switched with exit and enter hooks, values by key, and conditional
// transitions tested once per tick. A typed switch may be limited to one per
// frame so two inputs in one frame cannot skip a state. The machines differ only
// in how they hold their states (Handle, as listed; Current, the one entered)
// and in the name their reports carry.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/event/TypeName.h"
#include "framework/fsm/Transition.h"

namespace Quillmoor::FSM {

namespace detail {
template <class T>
T* Raw(T* state) {
  return state;
}
template <class T>
T* Raw(const std::shared_ptr<T>& state) {
  return state.get();
}
template <class T>
T* Raw(const engine::Ref<T>& state) {
  return state.Get();
}
}  // namespace detail

template <class Machine, class State, class Handle, class Current>
class StateMachine {
 public:
  virtual ~StateMachine() = default;

  // The states that belong to the machine, filled by its owner.
  std::vector<Handle> stateList;
  // Takes the refused-switch message instead of the log when set.
  std::function<void(const std::string&)> Logger;

  // Takes the states of stateList (one per exact class) and enters T's without
  // exiting anything.
  template <class T>
  void InitDefaultState() {
    BuildStateDic();
    State* state = Find(typeid(T));
    if (!state) {
      ReportMissing(typeid(T));
      return;
    }
    curState = state;
    state->OnEnter();
  }

  bool IsInitialized() const { return stateDic.has_value(); }

  template <class T>
  T* GetState() {
    State* state = Find(typeid(T));
    if (!state) ReportMissing(typeid(T));
    return static_cast<T*>(state);
  }

  State* GetCurrentState() const { return detail::Raw(curState); }
  bool IsCurrentType(std::type_index type) const {
    State* current = GetCurrentState();
    return current && std::type_index(typeid(*current)) == type;
  }

  virtual void SwitchState(State* nextState) {
    if (!nextState) {
      engine::Log::Error(std::string("[") + name_ + "] SwitchState: nextState is null.");
      return;
    }
    State* current = GetCurrentState();
    if (nextState == current) return;
    if (current) current->OnExit(nextState);
    curState = nextState;
    nextState->OnEnter();
  }

  // With IsAbleToSwitchAtSameFrame false a second typed switch before the next
  // tick is refused and returns none.
  template <class T>
  T* SwitchState(bool IsAbleToSwitchAtSameFrame) {
    if (!IsAbleToSwitchAtSameFrame && flag) {
      RefuseSwitch();
      return nullptr;
    }
    flag = true;
    State* next = Find(typeid(T));
    if (!next) {
      ReportMissing(typeid(T));
      return nullptr;
    }
    SwitchState(next);
    return static_cast<T*>(next);
  }

  template <class TFrom, class TTo>
  Transition& AddTransition(std::function<bool()> condition) {
    transitions.push_back(std::make_unique<Transition>(typeid(TFrom), typeid(TTo), std::move(condition)));
    return *transitions.back();
  }

  // One tick: the first transition out of the current class whose condition
  // holds fires, then the current state updates, then the frame flag clears.
  void Update() {
    State* current = GetCurrentState();
    if (!current) return;
    const std::type_index currentType = typeid(*current);
    // By index: a condition or callback may add transitions.
    for (size_t i = 0; i < transitions.size(); ++i) {
      Transition& transition = *transitions[i];
      if (transition.FromType != currentType) continue;
      if (!transition.Condition || !transition.Condition()) continue;
      State* target = Find(transition.ToType);
      if (!target) continue;
      SwitchState(target);
      if (transition.OnTransitionEnd) transition.OnTransitionEnd();
      break;
    }
    if (State* now = GetCurrentState()) now->OnUpdate();
    flag = false;
  }

  void SetValue(const std::string& key, std::any value) {
    if (!valueDic) valueDic.emplace();
    (*valueDic)[key] = std::move(value);
  }

  // True only when the key holds a T; value is reset first either way.
  template <class T>
  bool TryGetValue(const std::string& key, T& value) const {
    value = T{};
    if (!valueDic) return false;
    auto it = valueDic->find(key);
    if (it == valueDic->end()) return false;
    const T* stored = std::any_cast<T>(&it->second);
    if (!stored) return false;
    value = *stored;
    return true;
  }

 protected:
  explicit StateMachine(const char* name) : name_(name) {}

  State* Find(std::type_index type) const {
    if (!stateDic) return nullptr;
    auto it = stateDic->find(type);
    return it == stateDic->end() ? nullptr : detail::Raw(it->second);
  }

  std::optional<std::unordered_map<std::string, std::any>> valueDic;
  std::optional<std::unordered_map<std::type_index, Handle>> stateDic;
  Current curState{};
  bool flag = false;
  std::vector<std::unique_ptr<Transition>> transitions;

 private:
  void BuildStateDic() {
    stateDic.emplace();
    for (const Handle& handle : stateList) {
      State* state = detail::Raw(handle);
      if (!state) continue;
      state->SetOwner(static_cast<Machine*>(this));
      const std::type_index type = typeid(*state);
      if (!stateDic->emplace(type, handle).second)
        engine::Log::Error(std::string("[") + name_ + "] Two states of class " + TypeName(type) +
                           "; the second is left out.");
    }
  }
  void RefuseSwitch() const {
    const std::string message = "同一帧不能多次切换";
    if (Logger) Logger(message);
    else engine::Log::Info(message);
  }
  void ReportMissing(std::type_index type) const {
    engine::Log::Error(std::string("[") + name_ + "] State type not found: " + TypeName(type));
  }

  const char* name_;
};

}  // namespace Quillmoor::FSM
