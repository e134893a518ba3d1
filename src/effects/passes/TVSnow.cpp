/*
 * Draws television snow over the picture and switches its full-screen pass on and off. Enabled
 * volumes sit in a shared list; on LateUpdate the feature asks for the newest one, lets the pass
 * copy its values into the material, and adds or removes the pipeline entry when the answer
 * changes. The pass and the pipeline use the same material, so new values need no second handover.
 * The shader has to be registered before Create runs, or no pass is made.
 */
#include "effects/passes/TVSnow.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShaderLibrary.h"

namespace Game::Effects {
namespace {

// Moving grain over the picture, dark scan lines, a flicker of the whole and a
// small sideways jitter of each line; mixed in by the intensity.
const char* kTVSnow = R"(
uniform float _Intensity;
uniform float _NoiseTiling;
uniform float _NoiseSpeed;
uniform float _ScanlineIntensity;
uniform float _ScanlineDensity;
uniform float _Flicker;
uniform float _Jitter;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  float t = _Time * _NoiseSpeed;
  float line = floor(vUv.y * _ScanlineDensity);
  vec2 uv = vUv + vec2((hash(vec2(line, floor(t))) - 0.5) * _Jitter, 0.0);
  vec4 c = texture(_MainTex, uv);
  float grain = hash(floor(vUv * _NoiseTiling) + floor(t));
  float scan = 1.0 - _ScanlineIntensity * step(0.5, fract(vUv.y * _ScanlineDensity));
  float flicker = 1.0 - _Flicker * hash(vec2(floor(t), 7.0));
  vec3 snowy = mix(c.rgb, vec3(grain), 0.5) * scan * flicker;
  fragColor = vec4(mix(c.rgb, snowy, clamp(_Intensity, 0.0, 1.0)), 1.0);
}
)";

// Held weakly: a volume torn down with its world leaves no dangling entry.
std::vector<engine::Ref<TVSnow_Volume>>& EnabledVolumes() {
  static std::vector<engine::Ref<TVSnow_Volume>> volumes;
  return volumes;
}

}  // namespace

// Entries whose volume has gone are dropped first, so back() is a live one. With A enabled and
// then B the answer is B, and A again once B is disabled.
TVSnow_Volume* TVSnow_Volume::Current() {
  auto& volumes = EnabledVolumes();
  std::erase_if(volumes, [](const engine::Ref<TVSnow_Volume>& v) { return !v; });
  return volumes.empty() ? nullptr : volumes.back().Get();
}
void TVSnow_Volume::OnEnable() { EnabledVolumes().emplace_back(this); }
void TVSnow_Volume::OnDisable() {
  std::erase_if(EnabledVolumes(), [this](const engine::Ref<TVSnow_Volume>& v) { return !v || v.Get() == this; });
}

bool TVSnowPass::Execute(const TVSnow_Volume* volume) {
  // An intensity of 0.0001 or less counts as inactive, and the material then keeps its former
  // values.
  if (!material || !volume || !volume->IsActive()) return false;
  material->SetFloat("_Intensity", volume->intensity.value);
  material->SetFloat("_NoiseTiling", volume->noiseTiling.value);
  material->SetFloat("_NoiseSpeed", volume->noiseSpeed.value);
  material->SetFloat("_ScanlineIntensity", volume->scanlineIntensity.value);
  material->SetFloat("_ScanlineDensity", volume->scanlineDensity.value);
  material->SetFloat("_Flicker", volume->flicker.value);
  material->SetFloat("_Jitter", volume->jitter.value);
  return true;
}

void TVSnow_RF::RegisterShader() {
  if (!engine::ShaderLibrary::Has(DefaultShader)) engine::ShaderLibrary::Register(DefaultShader, kTVSnow);
}

void TVSnow_RF::Create() {
  // A second call changes nothing while a pass exists; after Dispose a new material and pass are
  // made.
  if (pass) return;
  if (settings.shader.empty()) settings.shader = DefaultShader;
  if (!engine::ShaderLibrary::Has(settings.shader)) return;  // no shader, no pass
  material = engine::Material::Create(settings.shader);
  material->name = PassName;
  pass = std::make_unique<TVSnowPass>(material);
}

void TVSnow_RF::LateUpdate() {
  // A missing pass, a missing volume and an inactive one all give false, so each leads to the same
  // removal below.
  const bool show = pass && pass->Execute(TVSnow_Volume::Current());
  if (show) {
    // The pass is handed over again only when it appears; its material is shared.
    if (!shown_) engine::RenderPipeline::SetFullScreenPass({PassName, material, settings.passEvent});
  } else if (shown_) {
    engine::RenderPipeline::RemoveFullScreenPass(PassName);
  }
  shown_ = show;
}

void TVSnow_RF::Dispose() {
  // The pipeline knows the entry by name, so it can be taken out before the material is let go.
  if (shown_) engine::RenderPipeline::RemoveFullScreenPass(PassName);
  shown_ = false;
  pass.reset();
  material.reset();
}

}  // namespace Game::Effects
