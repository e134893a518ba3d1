// The game's synchronous message centre: raisers and listeners know only the
// message type, never each other. Listeners run at once, by descending priority
// and, within one priority, in registration order, over the list as it stood when
// the raise began. A listener that fails is logged and skipped, so one faulty
// item or buff cannot silence the others.
#pragma once
#include <cstdint>
#include <exception>
#include <typeindex>

#include "framework/event/Delegate.h"
#include "framework/event/IEventMessage.h"
#include "framework/event/ListenerFailure.h"
#include "framework/event/ListenerTable.h"
#include "framework/event/TypeName.h"

namespace Quillmoor::Event {

class EventMgr {
 public:
  template <EventMessage T>
  using Listener = Delegate<void(MessageArg<T>)>;

  // Empties every list and restarts the registration count (start-up).
  static void Init();
  // Empties every list; the registration count goes on.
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

  // A class message is shared by every listener (none for a message without
  // fields); a value message is copied for each.
  template <EventMessage T>
  static void Trigger(MessageArg<T> eventData = {}) {
    const auto snapshot = Table().Find<Listener<T>>(typeid(T));
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      try {
        entry.Callback(eventData);
      } catch (...) {
        LogListenerFailure("EventMgr", TypeName<T>(), std::current_exception());
      }
    }
  }

  // Listeners of every message type together.
  static size_t ListenerCount() { return Table().ListenerCount(); }
  // A type nobody listens to has no list at all.
  template <EventMessage T>
  static bool HasList() {
    return static_cast<bool>(Table().Find<Listener<T>>(typeid(T)));
  }

 private:
  static ListenerTable& Table();
};

}  // namespace Quillmoor::Event
