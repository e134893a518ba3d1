// Carries the latest virtual light over to the scene's one real directional
// light (the brain light): over TransitionTime seconds the real light takes the
// virtual one's position, rotation, colour and intensity, and the ambient light
// follows its intensity within the manager's limits.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Light;
}

namespace VirtualLight {

class VirtualDirectLight;

class VirtualLightManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Light> BrainLight;
  float ambientIntensityMultiplier = 1.0f;
  float ambientIntensityMin = 0.0f;
  float ambientIntensityMax = 8.0f;

  static inline engine::Ref<VirtualDirectLight> CurrentLight;
  static inline engine::Ref<engine::Light> brainLight;
  static inline float TransitionTime = 1.0f;
  static inline float sAmbientIntensityMultiplier = 1.0f;
  static inline float sAmbientIntensityMin = 0.0f;
  static inline float sAmbientIntensityMax = 8.0f;

  void Awake() override;

  static void Replace(VirtualDirectLight* light);
  static void CompeteCurrent(VirtualDirectLight* light) { Replace(light); }
};

}  // namespace VirtualLight
