/*
 * Pushes one set of covering values into materials. Apply walks the loaded ones and hands each to
 * ApplyTo, which first honours the lock and then writes property by property. No record is kept of
 * what was written, so a material loaded after Apply needs another call to receive the values.
 */
#include "effects/covering/CoveringController.h"

#include <string>

#include "engine/render/Material.h"

namespace Game::Effects {
namespace {

// The check lets materials with different shaders share one list of writes: each takes what it has
// and the rest is skipped.
void SetFloatIfHas(engine::Material& material, const char* property, float value) {
  if (material.HasProperty(property)) material.SetFloat(property, value);
}

// The property is checked but the texture is not, so an unset texture is passed on as null.
void SetTextureIfHas(engine::Material& material, const char* property, const std::shared_ptr<engine::Texture>& value) {
  if (material.HasProperty(property)) material.SetTexture(property, value);
}

}  // namespace

void CoveringController::Apply() const {
  for (engine::Material* material : engine::Material::Loaded()) ApplyTo(*material);
}

void CoveringController::ApplyTo(engine::Material& material) const {
  // A material without the lock property counts as unlocked, and so does one whose value is not
  // exactly 1. Returning before the first write leaves a locked material wholly as it was.
  if (material.HasProperty(LockProperty) && material.GetFloat(LockProperty) == 1.0f) return;
  if (material.HasProperty("_Covering_Color")) material.SetColor("_Covering_Color", coveringColor);
  SetFloatIfHas(material, "_Covering_Controller_sm", commonCoveringController);
  SetFloatIfHas(material, "_Foliage_Covering_Controller_sm", foliageCoveringController);
  SetFloatIfHas(material, "_Variant_Covering_Controller_sm", variantCoveringController);
  SetFloatIfHas(material, "_Wind_Multiply_sm", windMultiply);
  SetFloatIfHas(material, "_Wetness_sm", wetness);
  SetFloatIfHas(material, "_Vertex_AO_sm", vertexAOStrength);
  SetFloatIfHas(material, "_Covering_sm", covering ? 1.0f : 0.0f);
  SetTextureIfHas(material, "_Snow_Base_Color_sm", coveringBaseColor);
  SetTextureIfHas(material, "_Snow_Normal_sm", coveringNormal);
  SetTextureIfHas(material, "_Snow_Mask_sm", coveringMask);
  SetTextureIfHas(material, "_Covering_Height", coveringHeight);
  // The remap range fills x and y; the default gives (0, 1, 0, 0).
  if (material.HasProperty("_Smoothness_Snow_sm"))
    material.SetVector("_Smoothness_Snow_sm", {smoothnessCoveringRemap.x, smoothnessCoveringRemap.y, 0, 0});
  SetFloatIfHas(material, "_Covering_Tilling_Multiply_sm", coveringTillingMultiply);
}

}  // namespace Game::Effects
