// A list of listeners for a widget event (a button's click, a toggle's change).
// Listeners can be removed by the id AddListener returns or by the owner they were
// added with, since std::function values cannot be compared. A listener that
// throws is caught and logged with "[UI]" so one bad handler cannot stop the rest.
#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine::ui {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener, const void* owner = nullptr) {
    int id = nextId_++;
    listeners_.push_back({id, owner, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) { Erase([&](const Entry& e) { return e.id == id; }); }
  void RemoveListenersOf(const void* owner) { Erase([&](const Entry& e) { return owner && e.owner == owner; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool HasListenersOf(const void* owner) const {
    for (auto& e : listeners_)
      if (e.owner == owner) return true;
    return false;
  }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    auto snapshot = listeners_;  // a listener may add or remove listeners
    for (auto& e : snapshot) {
      try {
        e.call(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("[UI] A listener failed: ") + ex.what());
      } catch (...) {
        Log::Error("[UI] A listener failed with an unknown error");
      }
    }
  }

 private:
  struct Entry {
    int id;
    const void* owner;
    Listener call;
  };
  template <class Pred>
  void Erase(Pred pred) {
    std::erase_if(listeners_, pred);
  }
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine::ui
