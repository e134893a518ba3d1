// The listeners of one event centre: an ordered list per message type and the
// registration counter all types of the centre share. Each list is replaced, not
// edited, when listeners come and go, so a raise that holds a list is holding its
// snapshot: listeners added or removed meanwhile count from the next raise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillmoor::Event {

template <class Listener>
struct ListenerEntry {
  Listener Callback;
  int32_t Priority = 0;  // higher runs first
  int64_t Order = 0;     // registration number
};

class ListenerTable {
 public:
  template <class Listener>
  using List = std::vector<ListenerEntry<Listener>>;
  template <class Listener>
  using Snapshot = std::shared_ptr<const List<Listener>>;

  // The type's list as it stands now, or none.
  template <class Listener>
  Snapshot<Listener> Find(std::type_index type) const {
    auto it = _paramEvents.find(type);
    if (it == _paramEvents.end()) return nullptr;
    return std::static_pointer_cast<const List<Listener>>(it->second);
  }

  template <class Listener>
  void Add(std::type_index type, Listener callback, int32_t priority) {
    List<Listener> listeners;
    if (auto current = Find<Listener>(type)) listeners = *current;
    InsertListener(listeners, std::move(callback), priority);
    _counts[type] = listeners.size();
    _paramEvents[type] = std::make_shared<const List<Listener>>(std::move(listeners));
  }

  // Removes every entry of the same listener; a list left empty goes.
  template <class Listener>
  void Remove(std::type_index type, const Listener& callback) {
    auto current = Find<Listener>(type);
    if (!current) return;
    List<Listener> listeners = *current;
    const auto removed = std::erase_if(listeners, [&](const ListenerEntry<Listener>& e) { return e.Callback.IsSameAs(callback); });
    if (removed == 0) return;
    if (listeners.empty()) {
      _paramEvents.erase(type);
      _counts.erase(type);
    } else {
      _counts[type] = listeners.size();
      _paramEvents[type] = std::make_shared<const List<Listener>>(std::move(listeners));
    }
  }

  void RemoveType(std::type_index type) {
    _paramEvents.erase(type);
    _counts.erase(type);
  }
  void Clear() {
    _paramEvents.clear();
    _counts.clear();
  }
  void Reset() {
    Clear();
    _listenerOrder = 0;
  }
  // Listeners registered over all message types: what a scene that is left must give back.
  size_t ListenerCount() const {
    size_t total = 0;
    for (const auto& [type, count] : _counts) total += count;
    return total;
  }

  // Before the first entry of lower priority, or of equal priority and a later
  // registration; since the counter only grows, equal priorities keep their
  // registration order.
  template <class Listener>
  void InsertListener(List<Listener>& listeners, Listener callback, int32_t priority) {
    ListenerEntry<Listener> entry{std::move(callback), priority, _listenerOrder++};
    auto it = listeners.begin();
    for (; it != listeners.end(); ++it)
      if (it->Priority < entry.Priority || (it->Priority == entry.Priority && it->Order > entry.Order)) break;
    listeners.insert(it, std::move(entry));
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<const void>> _paramEvents;
  std::unordered_map<std::type_index, size_t> _counts;
  int64_t _listenerOrder = 0;
};

}  // namespace Quillmoor::Event
