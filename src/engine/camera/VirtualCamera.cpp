#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneChanges.h"
#include "engine/World.h"

namespace engine {
namespace {
std::vector<VirtualCamera*>& Registry() {
  static std::vector<VirtualCamera*> all;
  return all;
}
uint64_t nextSequence = 1;
uint64_t registryChanges = 0;

// The live cameras, kept while none is made, destroyed, switched on or off:
// the brain asks for the live one every frame.
const std::vector<VirtualCamera*>& LiveOnes() {
  struct Kept {
    std::vector<VirtualCamera*> live;
    uint64_t registry = ~0ull, activations = 0, behaviours = ~0ull;
  };
  static Kept kept;
  if (kept.registry != registryChanges || kept.activations != SceneChanges::activations ||
      kept.behaviours != World::BehaviourChanges()) {
    kept.live.clear();
    for (VirtualCamera* camera : Registry())
      if (camera->isActiveAndEnabled() && !camera->IsDestroyRequested()) kept.live.push_back(camera);
    kept.registry = registryChanges;
    kept.activations = SceneChanges::activations;
    kept.behaviours = World::BehaviourChanges();
  }
  return kept.live;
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
