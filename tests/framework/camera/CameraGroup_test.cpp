#include "framework/camera/CameraGroup.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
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
  EXPECT_EQ(fixed->priority, 50);
  EXPECT_EQ(free->priority, 0);
  Quillmoor::UserSetting::SetIsCameraFixed(true);
  EXPECT_EQ(fixed->priority, 50) << "the same setting again swaps nothing";
  EXPECT_EQ(free->priority, 0);
  group->SetPriority(120);
  EXPECT_EQ(fixed->priority, 120);
  EXPECT_EQ(free->priority, 0) << "only the active camera";
  Quillmoor::UserSetting::SetIsCameraFixed(false);
  EXPECT_EQ(group->mainCamera.Get(), free);
  EXPECT_EQ(free->priority, 120);

  engine::Destroy(group->gameObject());
  Step();
  Quillmoor::UserSetting::SetIsCameraFixed(true);
  EXPECT_EQ(free->priority, 120) << "a destroyed pair no longer listens";
}

TEST_F(CameraGroupTest, TheFullScreenEffectsMoveIntoPlaceAndAwayAndWhiteStaysOffWhenForbidden) {
  auto* camera = engine::GameObject::Create("MainCameraMgr")->AddComponent<Game::MainCameraMgr>();
  camera->AddEffects();
  camera->AddEffects();
  EXPECT_EQ(camera->transform().children().size(), 3u) << "one carrier per kind";
  auto strength = [&](Game::PostProcessType type) {
    return camera->PostProcessMap[type]->GetComponent<Game::PostProcessVolume>()->Strength();
  };
  camera->PostProcess(Game::PostProcessType::Glitch, 0.0f, 0.3f);
  camera->PostProcess(Game::PostProcessType::Lose, 0.0f, 1.0f);
  StepSeconds(0.35f);
  EXPECT_NEAR(strength(Game::PostProcessType::Glitch), 1.0f, 1e-3);
  EXPECT_LT(strength(Game::PostProcessType::Lose), 0.6f);
  camera->PostProcess(Game::PostProcessType::Glitch, 1.0f, 0.5f);
  StepSeconds(0.55f);
  EXPECT_NEAR(strength(Game::PostProcessType::Glitch), 0.0f, 1e-3);

  Quillmoor::UserSetting::ApplyBossScreenEffect(false);
  camera->PostProcess(Game::PostProcessType::WhiteOnly, 0.0f, 0.2f);
  StepSeconds(0.3f);
  EXPECT_NEAR(strength(Game::PostProcessType::WhiteOnly), 0.0f, 1e-3) << "never switched on while forbidden";
}

}  // namespace
