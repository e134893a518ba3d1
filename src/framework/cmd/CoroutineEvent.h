// An event owned by one object (a card's death, a moving card being blocked)
// whose listeners are frame-stepped routines that the raiser waits for: Invoke
// returns one routine that calls the listeners in registration order, each after
// the routine of the one before has ended. Every listener costs at least one
// frame, since a listener that returns nothing still waits for the next frame.
// The listener list lives apart from the event so a pending Invoke stays safe if
// the owner goes first.
#pragma once
#include <algorithm>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Routine.h"
#include "framework/event/Delegate.h"
#include "framework/event/ListenerFailure.h"

namespace Quillmoor::Cmd {

namespace detail {
// Runs what one listener returned to its end, or waits one frame when it returned
// nothing; a failure inside is logged under `owner` and ends the step.
engine::Routine AwaitListener(const char* owner, engine::Routine returned);
}  // namespace detail

template <class... Args>
class CoroutineEvent {
  // Invoke keeps its arguments until the last listener is done; references would dangle.
  static_assert((!std::is_reference_v<Args> && ...), "pass pointers or handles, not references");

 public:
  using Listener = Delegate<engine::Routine(Args...)>;

  CoroutineEvent() : state_(std::make_shared<State>()) {}
  CoroutineEvent(const CoroutineEvent& other) : state_(std::make_shared<State>(*other.state_)) {}
  CoroutineEvent& operator=(const CoroutineEvent& other) {
    if (this != &other) state_ = std::make_shared<State>(*other.state_);
    return *this;
  }

  // Nothing when the same listener is already there.
  void AddListener(const Listener& listener) {
    if (!listener) return;
    auto& listeners = state_->paramListeners;
    if (std::any_of(listeners.begin(), listeners.end(), [&](const Listener& l) { return l.IsSameAs(listener); })) return;
    listeners.push_back(listener);
  }

  void RemoveListener(const Listener& listener) {
    std::erase_if(state_->paramListeners, [&](const Listener& l) { return l.IsSameAs(listener); });
  }

  engine::Routine Invoke(Args... args) const { return Run(state_, args...); }

 private:
  struct State {
    std::vector<Listener> paramListeners;
  };

  static engine::Routine Run(std::shared_ptr<State> state, Args... args) {
    const std::vector<Listener> snapshot = state->paramListeners;
    for (const Listener& listener : snapshot) {
      engine::Routine returned;
      try {
        returned = listener(args...);
      } catch (...) {
        LogListenerFailure("CoroutineEvent", "", std::current_exception());
      }
      co_await detail::AwaitListener("CoroutineEvent", std::move(returned));
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Quillmoor::Cmd
