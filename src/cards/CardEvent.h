// A plain event owned by one card object (its skill set, a buff's layers),
// called at once in the order listeners were added. Listeners are Delegates so
// that the same object and operation that registered can remove itself again.
#pragma once
#include <algorithm>
#include <exception>
#include <vector>

#include "framework/event/Delegate.h"
#include "framework/event/ListenerFailure.h"

namespace Game::Cards {

template <class... Args>
class CardEvent {
 public:
  using Listener = Quillmoor::Delegate<void(Args...)>;

  // Nothing when the same listener is already there.
  void AddListener(const Listener& listener) {
    if (!listener) return;
    if (std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.IsSameAs(listener); }))
      return;
    listeners_.push_back(listener);
  }
  void RemoveListener(const Listener& listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.IsSameAs(listener); });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Over a snapshot, so listeners may come and go while it runs; one that fails
  // is logged and the others still hear the change.
  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      try {
        listener(args...);
      } catch (...) {
        Quillmoor::LogListenerFailure("CardEvent", "", std::current_exception());
      }
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace Game::Cards
