#include "framework/camera/MainCameraMgr.h"

#include "engine/GameObject.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/UserSetting.h"
#include "framework/camera/PostProcessVolume.h"

namespace Game {
namespace {

// The picture's luminance pulled towards white, so the board reads as pale
// greys with the darkest shapes still standing out. The built-in shaders draw
// the same look themselves (PostProcessVolume::greyLookLift) when they can.
const char* kWhiteOnly = R"(
uniform float _Strength;
uniform float _Lift;
void main() {
  vec4 c = texture(_MainTex, vUv);
  float lum = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  vec3 pale = vec3(mix(lum, 1.0, _Lift));
  fragColor = vec4(mix(c.rgb, pale, clamp(_Strength, 0.0, 1.0)), 1.0);
}
)";
constexpr float kWhiteOnlyLift = 0.2f;

// A broken signal: bands of the picture slip sideways and its colours split,
// flickering with time; the stronger the effect, the wider the slips. Held mild
// enough that the table stays readable while the opponent speaks over it.
const char* kGlitch = R"(
uniform float _Strength;
float hash(float n) { return fract(sin(n) * 43758.5453); }
void main() {
  float s = clamp(_Strength, 0.0, 1.0);
  float t = floor(_Time * 24.0);
  float band = floor(vUv.y * 36.0);
  float slip = (hash(band * 1.7 + t) - 0.5) * step(0.72, hash(band + t * 3.1)) * 0.05 * s;
  vec2 uv = vec2(fract(vUv.x + slip), vUv.y);
  float split = 0.006 * s;
  float r = texture(_MainTex, uv + vec2(split, 0.0)).r;
  float g = texture(_MainTex, uv).g;
  float b = texture(_MainTex, uv - vec2(split, 0.0)).b;
  float line = 1.0 - 0.12 * s * step(0.5, fract(vUv.y * 240.0));
  fragColor = vec4(vec3(r, g, b) * line, 1.0);
}
)";

// The run is lost: colour drains away, the picture darkens towards the edges
// and is washed in dark red.
const char* kLose = R"(
uniform float _Strength;
void main() {
  float s = clamp(_Strength, 0.0, 1.0);
  vec4 c = texture(_MainTex, vUv);
  float lum = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  vec3 drained = mix(vec3(lum), vec3(lum * 0.9 + 0.12, lum * 0.25, lum * 0.22), 0.6);
  vec2 d = vUv - 0.5;
  float vignette = 1.0 - smoothstep(0.25, 0.8, length(d));
  vec3 lost = drained * mix(0.35, 1.0, vignette) * 0.8;
  fragColor = vec4(mix(c.rgb, lost, s), 1.0);
}
)";

}  // namespace

void MainCameraMgr::GenerateImpulse(float strength) { engine::CameraImpulse::Generate(strength); }

void MainCameraMgr::PostProcess(PostProcessType type, float distance, float duration) {
  // Never switched on against the player's wish; switching off always works.
  if (type == PostProcessType::WhiteOnly && distance <= 0.0f && !Quillmoor::UserSetting::BossScreenEffectEnabled())
    return;
  auto it = PostProcessMap.find(type);
  engine::GameObject* effect = it == PostProcessMap.end() ? nullptr : it->second.Get();
  if (!effect) return;
  engine::Transform& moved = effect->transform();
  engine::tween::Tweens::Kill(&moved);
  glm::vec3 target = moved.localPosition();
  target.y = distance;
  if (duration <= 0.0f) {
    moved.SetLocalPosition(target);
    return;
  }
  engine::tween::LocalMoveTo(moved, target, duration)->LinkTo(effect);
}

PostProcessVolume* MainCameraMgr::AddPostProcess(PostProcessType type, const std::string& passName,
                                                 const std::string& shader, int order) {
  // One carrier per kind: two would fight over the same pass.
  if (auto it = PostProcessMap.find(type); it != PostProcessMap.end())
    if (engine::GameObject* existing = it->second.Get())
      if (auto* volume = existing->GetComponent<PostProcessVolume>()) return volume;
  engine::GameObject* child = engine::GameObject::Create(passName, &transform());
  child->transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
  auto* volume = child->AddComponent<PostProcessVolume>();
  volume->passName = passName;
  volume->material = engine::Material::Create(shader);
  volume->material->name = passName;
  volume->order = order;
  volume->Apply();
  PostProcessMap[type] = child;
  return volume;
}

PostProcessVolume* MainCameraMgr::AddGlitch() {
  if (!engine::ShaderLibrary::Has(GlitchShader)) engine::ShaderLibrary::Register(GlitchShader, kGlitch);
  return AddPostProcess(PostProcessType::Glitch, GlitchPass, GlitchShader, 1);
}

PostProcessVolume* MainCameraMgr::AddLose() {
  if (!engine::ShaderLibrary::Has(LoseShader)) engine::ShaderLibrary::Register(LoseShader, kLose);
  return AddPostProcess(PostProcessType::Lose, LosePass, LoseShader, 2);
}

void MainCameraMgr::AddEffects() {
  AddWhiteOnly();
  AddGlitch();
  AddLose();
}

PostProcessVolume* MainCameraMgr::AddWhiteOnly() {
  if (!engine::ShaderLibrary::Has(WhiteOnlyShader)) engine::ShaderLibrary::Register(WhiteOnlyShader, kWhiteOnly);
  PostProcessVolume* volume = AddPostProcess(PostProcessType::WhiteOnly, WhiteOnlyPass, WhiteOnlyShader, 0);
  volume->material->SetFloat("_Lift", kWhiteOnlyLift);
  volume->greyLookLift = kWhiteOnlyLift;
  volume->Apply();
  return volume;
}

}  // namespace Game
