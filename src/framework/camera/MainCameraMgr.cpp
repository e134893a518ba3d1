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

PostProcessVolume* MainCameraMgr::AddWhiteOnly() {
  if (!engine::ShaderLibrary::Has(WhiteOnlyShader)) engine::ShaderLibrary::Register(WhiteOnlyShader, kWhiteOnly);
  PostProcessVolume* volume = AddPostProcess(PostProcessType::WhiteOnly, WhiteOnlyPass, WhiteOnlyShader, 0);
  volume->material->SetFloat("_Lift", kWhiteOnlyLift);
  volume->greyLookLift = kWhiteOnlyLift;
  volume->Apply();
  return volume;
}

}  // namespace Game
