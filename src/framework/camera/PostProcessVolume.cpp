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
  const bool enabled = strength > 0.001f;
  // Set once a frame, mostly to what already stands.
  if (const engine::FullScreenPass* standing = engine::RenderPipeline::FindFullScreenPass(passName))
    if (standing->material == material && standing->order == order && standing->enabled == enabled &&
        standing->greyLook.has_value() == greyLookLift.has_value() &&
        (!greyLookLift || (standing->greyLook->amount == strength && standing->greyLook->lift == *greyLookLift)))
      return;
  engine::FullScreenPass pass{passName, material, order, enabled};
  if (greyLookLift) pass.greyLook = engine::GreyLook{strength, *greyLookLift};
  engine::RenderPipeline::SetFullScreenPass(pass);
}

void PostProcessVolume::OnDisable() {
  if (!passName.empty()) engine::RenderPipeline::RemoveFullScreenPass(passName);
}

void PostProcessVolume::OnDestroy() { OnDisable(); }

}  // namespace Game
