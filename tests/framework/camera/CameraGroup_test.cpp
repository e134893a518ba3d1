/*
 * Covers two parts of the camera code. CameraGroup gives the higher priority to one of two virtual
 * cameras, following the user's fixed-camera setting. Full-screen effects sit on carrier objects
 * whose local height sets their strength: MainCameraMgr moves a carrier into or out of place over
 * time, and PostProcessVolume turns its position into a named pass of the render pipeline each
 * frame. The user settings and the pipeline are global, so the tests change them directly and
 * watch the objects respond.
 */
#include "framework/camera/CameraGroup.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "framework/UserSetting.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/camera/PostProcessVolume.h"
#include "support/EngineFixture.h"

namespace {

class CameraGroupTest : public testsupport::EngineTest {
 protected:
  CameraGroup* MakeGroup() {
    fixed = engine::GameObject::Create("Fixed")->AddComponent<engine::VirtualCamera>();
    free = engine::GameObject::Create("Free")->AddComponent<engine::VirtualCamera>();
    fixed->priority = 0;
    free->priority = 50;
    engine::GameObject* object = engine::GameObject::Create("Group");
    // Kept inactive until both cameras are assigned, because the group picks its main camera as
    // soon as it is switched on.
    object->SetActive(false);
    auto* group = object->AddComponent<CameraGroup>();
    group->cameraFixed = fixed;
    group->cameraUnFixed = free;
    object->SetActive(true);
    return group;
  }
  engine::VirtualCamera* fixed = nullptr;
  engine::VirtualCamera* free = nullptr;
};

TEST_F(CameraGroupTest, ThePairSwapsOnlyOnARealChange) {
  CameraGroup* group = MakeGroup();
  ASSERT_EQ(group->mainCamera.Get(), free);
  Quillmoor::UserSetting::SetIsCameraFixed(true);
  EXPECT_EQ(group->mainCamera.Get(), fixed);
  // The two priorities trade places: fixed takes the 50 and free takes the 0.
  EXPECT_EQ(fixed->priority, 50);
  EXPECT_EQ(free->priority, 0);
  // A swap without a check for change would hand the 50 back to free here.
  Quillmoor::UserSetting::SetIsCameraFixed(true);
  EXPECT_EQ(fixed->priority, 50) << "the same setting again swaps nothing";
  EXPECT_EQ(free->priority, 0);
  group->SetPriority(120);
  EXPECT_EQ(fixed->priority, 120);
  EXPECT_EQ(free->priority, 0) << "only the active camera";
  Quillmoor::UserSetting::SetIsCameraFixed(false);
  EXPECT_EQ(group->mainCamera.Get(), free);
  // The swap passes on the current value, so free gets the 120 set on the other camera and not its
  // first 50.
  EXPECT_EQ(free->priority, 120);

  engine::Destroy(group->gameObject());
  Step();
  Quillmoor::UserSetting::SetIsCameraFixed(true);
  // The cameras are objects of their own and outlive the group, so free can still be read.
  EXPECT_EQ(free->priority, 120) << "a destroyed pair no longer listens";
}

TEST_F(CameraGroupTest, TheFullScreenEffectsMoveIntoPlaceAndAwayAndWhiteStaysOffWhenForbidden) {
  auto* camera = engine::GameObject::Create("MainCameraMgr")->AddComponent<Game::MainCameraMgr>();
  camera->AddEffects();
  // Called twice on purpose: the second call must not add carriers again.
  camera->AddEffects();
  EXPECT_EQ(camera->transform().children().size(), 3u) << "one carrier per kind";
  auto strength = [&](Game::PostProcessType type) {
    return camera->PostProcessMap[type]->GetComponent<Game::PostProcessVolume>()->Strength();
  };
  // Target 0 is in place, at full strength, and 1 is away, at none. The two moves overlap: after
  // 0.35 s the 0.3 s one is done while the 1 s one is still on its way.
  camera->PostProcess(Game::PostProcessType::Glitch, 0.0f, 0.3f);
  camera->PostProcess(Game::PostProcessType::Lose, 0.0f, 1.0f);
  StepSeconds(0.35f);
  EXPECT_NEAR(strength(Game::PostProcessType::Glitch), 1.0f, 1e-3);
  EXPECT_LT(strength(Game::PostProcessType::Lose), 0.6f);
  camera->PostProcess(Game::PostProcessType::Glitch, 1.0f, 0.5f);
  StepSeconds(0.55f);
  EXPECT_NEAR(strength(Game::PostProcessType::Glitch), 0.0f, 1e-3);

  Quillmoor::UserSetting::ApplyBossScreenEffect(false);
  // Target 0 would normally bring full strength; while the effect is forbidden it has to stay at
  // none.
  camera->PostProcess(Game::PostProcessType::WhiteOnly, 0.0f, 0.2f);
  StepSeconds(0.3f);
  EXPECT_NEAR(strength(Game::PostProcessType::WhiteOnly), 0.0f, 1e-3) << "never switched on while forbidden";
}

// A volume sets its pass every frame; most frames it would set what stands.
// Whatever changed since, by the volume or beside it, shows in the next frame.
TEST_F(CameraGroupTest, AVolumesPassFollowsEveryChangeOfTheVolumeAndOfThePassesBesideIt) {
  auto* volume = engine::GameObject::Create("Volume")->AddComponent<Game::PostProcessVolume>();
  volume->passName = "Haze";
  volume->material = engine::Material::Create("Unlit");
  volume->order = 2;
  // Strength is 1 minus the height: 0.75 gives 0.25, and 0.5 gives 0.5.
  volume->transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
  // Looked up again on each use, since the pass is replaced and removed during the test and a kept
  // pointer could go stale.
  auto pass = [] { return engine::RenderPipeline::FindFullScreenPass("Haze"); };
  auto expectPass = [&](float strength, const char* after) {
    Step();
    // A failed ASSERT leaves just this lambda, which is enough to protect the reads below from a
    // null pass.
    ASSERT_NE(pass(), nullptr) << after;
    EXPECT_FLOAT_EQ(pass()->material->GetFloat(Game::PostProcessVolume::StrengthProperty), strength) << after;
    EXPECT_EQ(pass()->material, volume->material) << after;
    EXPECT_EQ(pass()->order, volume->order) << after;
    // At no strength the pass stays registered but disabled; it is removed when the volume's
    // object is switched off.
    EXPECT_EQ(pass()->enabled, strength > 0.001f) << after;
    EXPECT_EQ(pass()->greyLook.has_value(), volume->greyLookLift.has_value()) << after;
  };
  expectPass(0.25f, "made");
  expectPass(0.25f, "a frame without change");
  volume->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  expectPass(0.5f, "moved");
  // The new material has not been given a strength yet, so the volume must write it again although
  // its height is the same.
  volume->material = engine::Material::Create("Unlit");
  expectPass(0.5f, "another material");
  volume->order = 7;
  expectPass(0.5f, "another order");
  volume->greyLookLift = 0.2f;
  expectPass(0.5f, "a grey look");
  engine::FullScreenPass other = *pass();
  // Differs from the volume's order of 7. Nothing on the volume changed, so it has to notice by
  // looking at the pass itself.
  other.order = 1;
  engine::RenderPipeline::SetFullScreenPass(other);
  expectPass(0.5f, "its pass set from outside");
  engine::RenderPipeline::RemoveFullScreenPass("Haze");
  expectPass(0.5f, "its pass removed from outside");
  // 1 - 1.5 is below zero, and the strength is held at 0.
  volume->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
  expectPass(0.0f, "moved out of force");
  volume->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(pass(), nullptr) << "switched off";
  volume->gameObject()->SetActive(true);
  // The pass comes back, still disabled, because the height is still 1.5.
  expectPass(0.0f, "switched on again");
}

}  // namespace
