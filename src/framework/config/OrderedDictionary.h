// A dictionary that iterates in insertion order. The registry's collections are
// read in load order (the item list, the console's card list), and the load
// order is the sorted asset order, so every machine sees the same sequence.
#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillmoor {

template <class K, class V>
class OrderedDictionary {
 public:
  using Entry = std::pair<K, V>;

  // False (and nothing changed) when the key is already present.
  bool TryAdd(const K& key, V value) {
    if (index_.count(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  // The value of the key, or none.
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace Quillmoor
