// MonoFSM's twin over plain-object states, owning them. It reports a missing
// state class by its full name and can route the refused same-frame switch
// message to a Logger of the owner's choice.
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
#include "framework/fsm/NonMonoBaseState.h"
#include "framework/fsm/NonMonoTransition.h"

namespace Quillmoor::FSM {

class NonMonoFSM {
 public:
  virtual ~NonMonoFSM() = default;

  std::vector<std::shared_ptr<NonMonoBaseState>> stateList;
  // Takes the refused-switch message instead of the log when set.
  std::function<void(const std::string&)> Logger;

  template <class T>
  void InitDefaultState() {
    BuildStateDic();
    std::shared_ptr<NonMonoBaseState> state = Find(typeid(T));
    if (!state) {
      ReportMissing(typeid(T));
      return;
    }
    curState = state.get();
    state->OnEnter();
  }

  bool IsInitialized() const { return stateDic.has_value(); }

  template <class T>
  T* GetState() {
    NonMonoBaseState* state = Find(typeid(T)).get();
    if (!state) ReportMissing(typeid(T));
    return static_cast<T*>(state);
  }

  NonMonoBaseState* GetCurrentState() const { return curState; }
  bool IsCurrentType(std::type_index type) const;

  virtual void SwitchState(NonMonoBaseState* nextState);

  template <class T>
  T* SwitchState(bool IsAbleToSwitchAtSameFrame) {
    if (!IsAbleToSwitchAtSameFrame && flag) {
      RefuseSwitch();
      return nullptr;
    }
    flag = true;
    NonMonoBaseState* next = Find(typeid(T)).get();
    if (!next) {
      ReportMissing(typeid(T));
      return nullptr;
    }
    SwitchState(next);
    return static_cast<T*>(next);
  }

  template <class TFrom, class TTo>
  NonMonoTransition& AddTransition(std::function<bool()> condition) {
    transitions.push_back(std::make_unique<NonMonoTransition>(typeid(TFrom), typeid(TTo), std::move(condition)));
    return *transitions.back();
  }

  void Update();

  void SetValue(const std::string& key, std::any value);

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
  std::shared_ptr<NonMonoBaseState> Find(std::type_index type) const;

  std::optional<std::unordered_map<std::string, std::any>> valueDic;
  std::optional<std::unordered_map<std::type_index, std::shared_ptr<NonMonoBaseState>>> stateDic;
  NonMonoBaseState* curState = nullptr;  // one of stateDic's, which keeps it alive
  bool flag = false;
  std::vector<std::unique_ptr<NonMonoTransition>> transitions;

 private:
  void BuildStateDic();
  void RefuseSwitch() const;
  static void ReportMissing(std::type_index type);
};

}  // namespace Quillmoor::FSM
