#include "framework/camera/PostProcessVolume.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"

namespace Game {

float PostProcessVolume::Strength() const { return std::clamp(1.0f - transform().localPosition().y, 0.0f, 1.0f); }

void PostProcessVolume::Apply() {
  if (passName.empty() || !material) return;
  const float strength = Strength();
  material->SetFloat(StrengthProperty, strength);
  // A pass at no strength would still cost a copy of the screen.
  engine::FullScreenPass pass{passName, material, order, strength > 0.001f};
  if (greyLookLift) pass.greyLook = engine::GreyLook{strength, *greyLookLift};
  engine::RenderPipeline::SetFullScreenPass(pass);
}

void PostProcessVolume::OnDisable() {
  if (!passName.empty()) engine::RenderPipeline::RemoveFullScreenPass(passName);
}

void PostProcessVolume::OnDestroy() { OnDisable(); }

}  // namespace Game
