#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/KeptLiveList.h"

namespace engine {
namespace {
// Made before the program starts, so that asking for it needs no first-use check.
constinit std::vector<VirtualCamera*> theRegistry;
std::vector<VirtualCamera*>& Registry() { return theRegistry; }
uint64_t nextSequence = 1;
uint64_t registryChanges = 0;

// The brain asks for the live camera every frame.
constinit KeptLiveList<VirtualCamera> theLiveOnes;
const std::vector<VirtualCamera*>& LiveOnes() {
  return theLiveOnes.Of(Registry(), registryChanges, [](VirtualCamera* camera) {
    return camera->isActiveAndEnabled() && !camera->IsDestroyRequested();
  });
}

// The camera Live found last, and the counts it stands on: the live ones as
// gathered, the enablings (the latest enabled wins among equals) and the
// changes of priority.
struct Found {
  VirtualCamera* best = nullptr;
  uint64_t gathered = ~0ull, sequence = 0, priorities = 0;
};
constinit Found found;
}  // namespace

VirtualCamera::VirtualCamera() {
  Registry().push_back(this);
  ++registryChanges;
}

VirtualCamera::~VirtualCamera() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  ++registryChanges;
}

void VirtualCamera::OnEnable() { enabledSequence_ = nextSequence++; }

const std::vector<VirtualCamera*>& VirtualCamera::All() { return Registry(); }

VirtualCamera* VirtualCamera::Live() {
  const std::vector<VirtualCamera*>& live = LiveOnes();
  if (found.gathered == theLiveOnes.gathered() && found.sequence == nextSequence &&
      found.priorities == priorityChanges_)
    return found.best;
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : live) {
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->enabledSequence_ > best->enabledSequence_))
      best = camera;
  }
  found = {best, theLiveOnes.gathered(), nextSequence, priorityChanges_};
  return best;
}

}  // namespace engine
