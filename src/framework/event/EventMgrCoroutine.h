// The frame-stepped message centre: its listeners return routines, which run one
// after another, each to its end before the next listener is called, so each sees
// the state its predecessors left. Trigger is itself a routine (a command of a
// sequence, or awaited, or started on a host); it takes its snapshot of the
// listeners when it first runs, not when it is made. A listener that returns no
// routine costs no frame; one that fails is logged and the raise goes on.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/Routine.h"
#include "framework/event/Delegate.h"
#include "framework/event/IEventMessage.h"
#include "framework/event/ListenerFailure.h"
#include "framework/event/ListenerTable.h"
#include "framework/event/TypeName.h"

namespace Quillmoor::Event {

class EventMgrCoroutine {
 public:
  template <EventMessage T>
  using Listener = Delegate<engine::Routine(MessageArg<T>)>;
  // The routine outlives its raiser's scope, so it owns the message: a shared
  // class message (none when it has no fields) or a value message.
  template <EventMessage T>
  using TriggerArg = std::conditional_t<kIsValueMessage<T>, T, std::shared_ptr<T>>;

  static void Init();
  static void CleanAll();

  template <EventMessage T>
  static void AddListener(Listener<T> action, int32_t priority = 0) {
    if (!action) return;
    Table().Add(typeid(T), std::move(action), priority);
  }

  template <EventMessage T>
  static void RemoveListener(const Listener<T>& action) {
    Table().Remove(typeid(T), action);
  }

  template <EventMessage T>
  static void RemoveListener() {
    Table().RemoveType(typeid(T));
  }

  template <EventMessage T>
  static engine::Routine Trigger(TriggerArg<T> eventData = {}) {
    const auto snapshot = Table().Find<Listener<T>>(typeid(T));
    if (!snapshot) co_return;
    for (const auto& entry : *snapshot) {
      engine::Routine routine;
      try {
        if constexpr (kIsValueMessage<T>) routine = entry.Callback(eventData);
        else routine = entry.Callback(eventData.get());
      } catch (...) {
        LogListenerFailure("EventMgrCoroutine", TypeName<T>(), std::current_exception());
        continue;
      }
      if (routine.IsEmpty()) continue;
      try {
        co_await routine;
      } catch (...) {
        LogListenerFailure("EventMgrCoroutine", TypeName<T>(), std::current_exception());
      }
    }
  }

  // Listeners of every message type together.
  static size_t ListenerCount() { return Table().ListenerCount(); }
  template <EventMessage T>
  static bool HasList() {
    return static_cast<bool>(Table().Find<Listener<T>>(typeid(T)));
  }

 private:
  static ListenerTable& Table();
};

}  // namespace Quillmoor::Event
