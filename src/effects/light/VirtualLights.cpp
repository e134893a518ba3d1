/*
 * Hands a virtual light's look to the real light by tweening. VirtualDirectLight::Start passes
 * itself through CompeteCurrent to Replace, which works on static state that the manager's Awake
 * has copied from its own fields. Awake therefore has to run first: without a brain light, Replace
 * returns and the request is not kept for later.
 */
#include <algorithm>

#include "effects/light/VirtualDirectLight.h"
#include "effects/light/VirtualLightManager.h"
#include "engine/GameObject.h"
#include "engine/ResetList.h"
#include "engine/render/Light.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace VirtualLight {

void VirtualDirectLight::Start() {
  _light = gameObject()->GetComponent<engine::Light>();
  // The light's object is switched off but not destroyed, since Replace still reads its placement,
  // colour and intensity through _light.
  if (_light) _light->gameObject()->SetActive(false);
  VirtualLightManager::CompeteCurrent(this);
}

void VirtualLightManager::Awake() {
  // Replace is static and has no instance to ask, so the settings are copied out here; with
  // several managers, the last to wake sets them.
  brainLight = BrainLight;
  sAmbientIntensityMultiplier = ambientIntensityMultiplier;
  sAmbientIntensityMin = ambientIntensityMin;
  sAmbientIntensityMax = ambientIntensityMax;
}

void VirtualLightManager::Replace(VirtualDirectLight* light) {
  engine::Light* brain = brainLight.Get();
  // Leaves before anything changes, so a light that cannot be used neither becomes CurrentLight
  // nor stops the running transition.
  if (!light || !light->Light() || !brain) return;
  CurrentLight = light;
  const engine::Light& from = *light->Light();
  engine::Transform& moved = brain->transform();
  const float seconds = TransitionTime;
  // The transform and the light are separate tween targets, so each is killed before new tweens
  // begin; otherwise an earlier transition would keep pulling towards its own goal.
  engine::tween::Tweens::Kill(&moved);
  engine::tween::Tweens::Kill(brain);
  engine::tween::MoveTo(moved, from.transform().position(), seconds)->LinkTo(brain->gameObject());
  engine::Ref<engine::Light> live(brain);
  // The real light can vanish during the transition, so the getters and setters test a reference
  // each time and fall back to plain values.
  engine::tween::To([live] { return live ? live->transform().rotation() : glm::quat(1, 0, 0, 0); },
                    [live](const glm::quat& q) {
                      if (live) live->transform().SetRotation(q);
                    },
                    from.transform().rotation(), seconds)
      ->SetTarget(brain);
  engine::tween::To([live] { return live ? live->color : engine::Color(1, 1, 1, 1); },
                    [live](const glm::vec4& c) {
                      if (live) live->color = c;
                    },
                    from.color, seconds)
      ->SetTarget(brain);
  engine::tween::To([live] { return live ? live->intensity : 0.0f; },
                    [live](float v) {
                      if (live) live->intensity = v;
                    },
                    from.intensity, seconds)
      ->SetTarget(brain);
  // The sky lights the scene as strongly as the light allows.
  const float ambient =
      std::clamp(from.intensity * sAmbientIntensityMultiplier, sAmbientIntensityMin, sAmbientIntensityMax);
  // With the default multiplier and limits, an intensity of 1.5 gives an ambient of 1.5, and 10 is
  // held at 8. The ambient value belongs to no single light, yet the tween is targeted at the
  // brain light so that the next replacement stops it with the others.
  engine::tween::To([] { return engine::Light::ambientIntensity; },
                    [](float v) { engine::Light::ambientIntensity = v; }, ambient, seconds)
      ->SetTarget(brain);
}

namespace {
// Static values outlive a scene, so they are put back to their defaults here. Until a manager's
// Awake sets brainLight again, Replace does nothing.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, engine::ResetList::kDefaultOrder, [] {
  VirtualLightManager::CurrentLight = nullptr;
  VirtualLightManager::brainLight = nullptr;
  VirtualLightManager::TransitionTime = 1.0f;
  VirtualLightManager::sAmbientIntensityMultiplier = 1.0f;
  VirtualLightManager::sAmbientIntensityMin = 0.0f;
  VirtualLightManager::sAmbientIntensityMax = 8.0f;
  engine::Light::ambientIntensity = 1.0f;
});
}  // namespace

}  // namespace VirtualLight
