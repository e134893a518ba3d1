// A list of parameterless callbacks called in the order they were added. Each
// addition returns an id; removal by that id stands in for removing "the same
// delegate", which callables in C++ cannot be compared for.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Quillmoor {

class Multicast {
 public:
  using Id = unsigned long long;

  Id Add(std::function<void()> callback) {
    Id id = ++nextId_;
    entries_.emplace_back(id, std::move(callback));
    return id;
  }
  void Remove(Id id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == id) {
        entries_.erase(it);
        return;
      }
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  // Calls a snapshot, so callbacks may add or remove entries while it runs.
  void Invoke() const {
    auto snapshot = entries_;
    for (auto& [id, callback] : snapshot)
      if (callback) callback();
  }

 private:
  std::vector<std::pair<Id, std::function<void()>>> entries_;
  Id nextId_ = 0;
};

}  // namespace Quillmoor
