// The one way a lower library calls up into a higher one. The lower library
// owns a small interface; the higher one implements it and registers the
// implementer while it is alive (a behaviour from OnEnable to OnDisable, a plain
// object for its lifetime through ScopedService). A caller asks Get() at each
// use and skips its step when there is none, and the first such miss is logged,
// so a service that is not there never passes for "nothing to do".
#pragma once
#include <string>

#include "engine/Log.h"
#include "framework/event/TypeName.h"

namespace Quillmoor {

template <class Interface>
class Service {
 public:
  // The live implementer, or none (said once, until one registers again).
  static Interface* Get() {
    if (!current_ && !reported_) {
      reported_ = true;
      engine::Log::Warning("[Service] no " + TypeName<Interface>() + " is registered; what needs it is skipped");
    }
    return current_;
  }
  // The live implementer or none, unreported: for a step that has nothing to do
  // without one, such as taking back what it showed while the scene goes.
  static Interface* Peek() { return current_; }
  // The newest registration wins.
  static void Register(Interface* implementer) {
    current_ = implementer;
    if (implementer) reported_ = false;
  }
  // Only the registered implementer clears its slot.
  static void Unregister(Interface* implementer) {
    if (current_ == implementer) current_ = nullptr;
  }

 private:
  static inline Interface* current_ = nullptr;
  static inline bool reported_ = false;
};

// Registers an implementer for as long as this object lives.
template <class Interface>
class ScopedService {
 public:
  explicit ScopedService(Interface* implementer) : implementer_(implementer) {
    Service<Interface>::Register(implementer);
  }
  ~ScopedService() { Service<Interface>::Unregister(implementer_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Interface* implementer_;
};

}  // namespace Quillmoor
