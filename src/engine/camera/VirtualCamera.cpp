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
const std::vector<VirtualCamera*>& LiveOnes() {
  static KeptLiveList<VirtualCamera> kept;
  return kept.Of(Registry(), registryChanges,
                 [](VirtualCamera* camera) { return camera->isActiveAndEnabled() && !camera->IsDestroyRequested(); });
}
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
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : LiveOnes()) {
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->enabledSequence_ > best->enabledSequence_))
      best = camera;
  }
  return best;
}

}  // namespace engine
