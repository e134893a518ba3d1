#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<VirtualCamera*>& Registry() {
  static std::vector<VirtualCamera*> all;
  return all;
}
uint64_t nextSequence = 1;
}  // namespace

VirtualCamera::VirtualCamera() { Registry().push_back(this); }

VirtualCamera::~VirtualCamera() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void VirtualCamera::OnEnable() { enabledSequence_ = nextSequence++; }

const std::vector<VirtualCamera*>& VirtualCamera::All() { return Registry(); }

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : Registry()) {
    if (!camera->isActiveAndEnabled() || camera->IsDestroyRequested()) continue;
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->enabledSequence_ > best->enabledSequence_))
      best = camera;
  }
  return best;
}

}  // namespace engine
