/*
 * Turns the carrier object's height into an effect strength and passes it to the material and to
 * the pipeline's pass named passName. Apply runs on enable and in each late update, so it first
 * compares everything with applied_ and leaves early when nothing changed. OnDisable wipes that
 * record along with the pass, so the next enable sets both up afresh.
 */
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
  // Mostly the volume stands where it stood and its pass as it set it.
  if (applied_.made && applied_.material == material.get() && applied_.strength == strength &&
      applied_.order == order && applied_.greyLookLift == greyLookLift &&
      applied_.passChanges == engine::RenderPipeline::FullScreenPassChanges() && applied_.passName == passName)
    return;
  material->SetFloat(StrengthProperty, strength);
  applied_ = {true, material.get(), strength, order, greyLookLift, passName, 0};
  // A pass at no strength would still cost a copy of the screen.
  const bool enabled = strength > 0.001f;
  const engine::FullScreenPass* standing = engine::RenderPipeline::FindFullScreenPass(passName);
  // Without a grey look, a fade from 0.5 to 0.6 changes only the material's float and the pass
  // stands; with one, the strength is part of the pass, which must be set again.
  const bool stands = standing && standing->material == material && standing->order == order &&
                      standing->enabled == enabled && standing->greyLook.has_value() == greyLookLift.has_value() &&
                      (!greyLookLift || (standing->greyLook->amount == strength && standing->greyLook->lift == *greyLookLift));
  if (!stands) {
    engine::FullScreenPass pass{passName, material, order, enabled};
    if (greyLookLift) pass.greyLook = engine::GreyLook{strength, *greyLookLift};
    engine::RenderPipeline::SetFullScreenPass(pass);
  }
  // Read last, so that a pass set just above is not taken for a foreign change on the next call.
  applied_.passChanges = engine::RenderPipeline::FullScreenPassChanges();
}

void PostProcessVolume::OnDisable() {
  applied_ = {};
  if (!passName.empty()) engine::RenderPipeline::RemoveFullScreenPass(passName);
}

void PostProcessVolume::OnDestroy() { OnDisable(); }

}  // namespace Game
