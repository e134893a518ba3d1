// The state machine of the battle's modes: one state component per class, found
// by its class, switched with exit and enter hooks, and conditional transitions
// tested once per tick by the owner. A typed switch may be limited to one per
// frame so two inputs in one frame cannot skip a mode.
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
#include "framework/fsm/MonoBaseState.h"
#include "framework/fsm/Transition.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::FSM {

class MonoFSM {
 public:
  virtual ~MonoFSM() = default;

  // The states that belong to the machine, filled by its owner.
  std::vector<engine::Ref<MonoBaseState>> stateList;

  // Owns and lists every state component on the object, in component order.
  void AddStatesOf(engine::GameObject& holder);

  // Takes the states of stateList (one per exact class) and enters T's without
  // exiting anything.
  template <class T>
  void InitDefaultState() {
    BuildStateDic();
    if (MonoBaseState* state = Find(typeid(T))) {
      curState = state;
      state->OnEnter();
    }
  }

  bool IsInitialized() const { return stateDic.has_value(); }

  template <class T>
  T* GetState() {
    MonoBaseState* state = Find(typeid(T));
    if (!state) ReportMissing(typeid(T));
    return static_cast<T*>(state);
  }

  MonoBaseState* GetCurrentState() const { return curState.Get(); }
  bool IsCurrentType(std::type_index type) const;

  virtual void SwitchState(MonoBaseState* nextState);

  // With IsAbleToSwitchAtSameFrame false a second typed switch before the next
  // tick is refused and returns none.
  template <class T>
  T* SwitchState(bool IsAbleToSwitchAtSameFrame) {
    if (!IsAbleToSwitchAtSameFrame && flag) {
      engine::Log::Info("同一帧不能多次切换");
      return nullptr;
    }
    flag = true;
    MonoBaseState* next = Find(typeid(T));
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
  void Update();

  void SetValue(const std::string& key, std::any value);

  // True only when the key holds a T; value is reset first either way.
  template <class T>
  bool TryGetValue(const std::string& key, T& value) const {
    value = T{};
    if (!ValueDic) return false;
    auto it = ValueDic->find(key);
    if (it == ValueDic->end()) return false;
    const T* stored = std::any_cast<T>(&it->second);
    if (!stored) return false;
    value = *stored;
    return true;
  }

 protected:
  MonoBaseState* Find(std::type_index type) const;

  std::optional<std::unordered_map<std::string, std::any>> ValueDic;
  std::optional<std::unordered_map<std::type_index, engine::Ref<MonoBaseState>>> stateDic;
  engine::Ref<MonoBaseState> curState;
  engine::Ref<MonoBaseState> defaultState;  // kept for authoring; nothing reads it
  bool flag = false;
  std::vector<std::unique_ptr<Transition>> transitions;

 private:
  void BuildStateDic();
  static void ReportMissing(std::type_index type);
};

}  // namespace Quillmoor::FSM
