// The members of a registry that pass a test of being live, kept while none is
// made or gone (the registry's own count), switched on or off, woken, started,
// doomed or moved under another parent (World::BehaviourChanges and
// SceneChanges::activations). What looks for the live ones of a kind in every
// frame reads the kept list instead of asking each member again.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/SceneChanges.h"
#include "engine/World.h"

namespace engine {

template <class T>
class KeptLiveList {
 public:
  // `isLive` may read only what those counts date.
  template <class IsLive>
  const std::vector<T*>& Of(const std::vector<T*>& registry, uint64_t registryChanges, IsLive isLive) {
    if (registry_ != registryChanges || activations_ != SceneChanges::activations ||
        behaviours_ != World::BehaviourChanges()) {
      live_.clear();
      for (T* member : registry)
        if (isLive(member)) live_.push_back(member);
      ++gathered_;
      registry_ = registryChanges;
      activations_ = SceneChanges::activations;
      behaviours_ = World::BehaviourChanges();
    }
    return live_;
  }
  // How many times the list was gathered: what is found from it stands while this stays.
  uint64_t gathered() const { return gathered_; }

 private:
  std::vector<T*> live_;
  uint64_t registry_ = ~0ull, activations_ = 0, behaviours_ = ~0ull;
  uint64_t gathered_ = 0;
};

}  // namespace engine
