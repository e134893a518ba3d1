// A two-argument frame-stepped event whose listeners run by priority, higher
// first, equal priorities in order of first registration; a card's hurt event is
// one, so armour breaking (100) runs before hard skin (20), thorns (10) and the
// shields (0). Registering a listener again only changes its priority. As with
// CoroutineEvent, each listener costs at least one frame.
#pragma once
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Routine.h"
#include "framework/cmd/CoroutineEvent.h"
#include "framework/event/Delegate.h"
#include "framework/event/ListenerFailure.h"

namespace Quillmoor::Cmd {

template <class T1, class T2>
class PrioritizedCoroutineEvent {
  static_assert(!std::is_reference_v<T1> && !std::is_reference_v<T2>, "pass pointers or handles, not references");

 public:
  using Listener = Delegate<engine::Routine(T1, T2)>;

  struct ListenerEntry {
    Delegate<engine::Routine(T1, T2)> Listener;
    int32_t Priority = 0;
    int64_t Order = 0;  // first registration; kept when the priority changes
  };

  PrioritizedCoroutineEvent() : state_(std::make_shared<State>()) {}
  PrioritizedCoroutineEvent(const PrioritizedCoroutineEvent& other) : state_(std::make_shared<State>(*other.state_)) {}
  PrioritizedCoroutineEvent& operator=(const PrioritizedCoroutineEvent& other) {
    if (this != &other) state_ = std::make_shared<State>(*other.state_);
    return *this;
  }

  void AddListener(const Listener& listener, int32_t priority = 0) {
    if (!listener) return;
    for (auto& entry : state_->paramListeners)
      if (entry.Listener.IsSameAs(listener)) {
        entry.Priority = priority;
        return;
      }
    state_->paramListeners.push_back(ListenerEntry{listener, priority, state_->orderCounter++});
  }

  void RemoveListener(const Listener& listener) {
    if (!listener) return;
    std::erase_if(state_->paramListeners, [&](const ListenerEntry& e) { return e.Listener.IsSameAs(listener); });
  }

  engine::Routine Invoke(T1 arg1, T2 arg2) const { return Run(state_, std::move(arg1), std::move(arg2)); }

 private:
  struct State {
    std::vector<ListenerEntry> paramListeners;
    int64_t orderCounter = 0;
  };

  static engine::Routine Run(std::shared_ptr<State> state, T1 arg1, T2 arg2) {
    std::vector<ListenerEntry> snapshot = state->paramListeners;
    std::sort(snapshot.begin(), snapshot.end(), [](const ListenerEntry& a, const ListenerEntry& b) {
      return a.Priority != b.Priority ? a.Priority > b.Priority : a.Order < b.Order;
    });
    for (const ListenerEntry& entry : snapshot) {
      engine::Routine returned;
      try {
        returned = entry.Listener(arg1, arg2);
      } catch (...) {
        LogListenerFailure("PrioritizedCoroutineEvent", "", std::current_exception());
      }
      co_await detail::AwaitListener("PrioritizedCoroutineEvent", std::move(returned));
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Quillmoor::Cmd
