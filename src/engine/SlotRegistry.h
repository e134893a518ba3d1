// Every live member of a kind, in the order they were made, that a member
// leaves in constant time: it empties its own place, and the list closes up
// the next time it is read whole. A kind with thousands of members (renderers,
// materials) that come and go in whole branches would otherwise search the list
// for each one that goes.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// A member's place in its registry. It belongs to the object, not its value:
// copying a member gives the copy a place of its own (made by its constructor).
class RegistrySlot {
 public:
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }

 private:
  template <class T>
  friend class SlotRegistry;
  std::size_t index_ = 0;
};

template <class T>
class SlotRegistry {
 public:
  void Add(T* member, RegistrySlot& slot) {
    slot.index_ = members_.size();
    members_.push_back(member);
  }
  void Remove(T* member, const RegistrySlot& slot) {
    if (slot.index_ < members_.size() && members_[slot.index_] == member) {
      members_[slot.index_] = nullptr;
      holes_ = true;
    }
  }
  // `slotOf(member)` gives the member's RegistrySlot, renumbered as the list closes up.
  template <class SlotOf>
  const std::vector<T*>& All(SlotOf slotOf) {
    if (holes_) {
      std::size_t kept = 0;
      for (T* member : members_)
        if (member) {
          slotOf(member).index_ = kept;
          members_[kept++] = member;
        }
      members_.resize(kept);
      holes_ = false;
    }
    return members_;
  }

 private:
  std::vector<T*> members_;
  bool holes_ = false;
};

}  // namespace engine
