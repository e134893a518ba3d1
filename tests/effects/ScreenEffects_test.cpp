// The covering pushed into materials, the blurred interface and the grey overlay.
#include <gtest/gtest.h>

#include <vector>

#include "effects/UIRtGrayscaleOverlay.h"
#include "effects/covering/CoveringController.h"
#include "effects/passes/TVSnow.h"
#include "effects/screen/CanvasCapture.h"
#include "effects/screen/UIBlurComposer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/UserSetting.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::UI::UIRtGrayscaleOverlay;
using engine::ui::RenderMode;

// Gives each test a clean pipeline, a 1280 x 720 screen, a tagged main camera and the grey
// overlay's registered service. Tests that depend on another screen size set it themselves.
class ScreenEffectsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The pipeline is reached through static calls, so it is reset here and again in TearDown to
    // keep one test's passes out of the next.
    engine::RenderPipeline::Reset();
    engine::Input::SetScreenSize(1280, 720);
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->SetTag(engine::Camera::kMainTag);
    camera = main->AddComponent<engine::Camera>();
    UIRtGrayscaleOverlay::RegisterService();
  }
  void TearDown() override {
    // Runs before the base teardown, the reverse of the order in SetUp.
    engine::RenderPipeline::Reset();
    EngineTest::TearDown();
  }
  // Makes a canvas with one child, so a test can check that layers are restored below the root
  // too. The world camera is left unset, and several checks count on it being null.
  engine::ui::Canvas* MakeCanvas(const char* name, RenderMode mode) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::ui::EnsureRect(object);
    engine::GameObject::Create("Child", &object->transform());
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = mode;
    return canvas;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(ScreenEffectsTest, CaptureTexturesAreTheScreenDownSampledAndAtLeastSixteenPixels) {
  struct Case {
    glm::ivec2 screen;
    int downSample;
    glm::ivec2 expected;
  };
  // Each side is divided and then raised to 16 on its own, so the aspect ratio may change: 100 x
  // 20 by 4 gives 25 and 5, and the 5 becomes 16. Odd sizes round down (1921 / 2 = 960), and a
  // factor of 0 counts as 1.
  const Case cases[] = {
      {{10, 10}, 1, {16, 16}},       {{1920, 1080}, 2, {960, 540}}, {{1921, 1081}, 2, {960, 540}},
      {{100, 20}, 4, {25, 16}},      {{800, 600}, 0, {800, 600}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Game::UI::CaptureTextureSize(c.screen, c.downSample), c.expected)
        << c.screen.x << "x" << c.screen.y << " / " << c.downSample;

  engine::Input::SetScreenSize(10, 10);
  // The player's setting has to be on first, because SetEnabled(true) is refused while it is off.
  Quillmoor::UserSetting::SetBossScreenEffectEnabled(true);
  UIRtGrayscaleOverlay::SetEnabled(true);
  ASSERT_TRUE(UIRtGrayscaleOverlay::Instance()->CaptureTexture());
  EXPECT_EQ(UIRtGrayscaleOverlay::Instance()->CaptureTexture()->width(), 16);
  EXPECT_EQ(UIRtGrayscaleOverlay::Instance()->CaptureTexture()->height(), 16);
  engine::Input::SetScreenSize(1920, 1080);
  // The overlay checks the screen size on a drawn frame, so a step and a render are both run
  // before the new width is read. It captures at full size: 1920, not 960.
  Step();
  engine::RenderPipeline::Render();
  EXPECT_EQ(UIRtGrayscaleOverlay::Instance()->CaptureTexture()->width(), 1920) << "remade for the new screen";
}

TEST_F(ScreenEffectsTest, TheBlurRunsBothDirectionsWithAWiderRadiusEachIteration) {
  // The blur pass records the direction it was given each time.
  static std::vector<glm::vec4> directions;
  // A static list lets the registered callback reach it without a capture, so the callback holds
  // no reference to a finished test's locals. It also outlives a run, hence the clearing.
  directions.clear();
  engine::ShaderLibrary::Register("Test/Blur", "void main() { fragColor = texture(_MainTex, vUv); }");
  engine::ShaderLibrary::RegisterSoftwarePass("Test/Blur", 0, [](const engine::Material& m, const engine::Texture*,
                                                                  engine::Texture&) {
    // The same property is overwritten before each blit, so it has to be read during the pass;
    // afterwards only the last direction would be left. The callback writes no pixels, since only
    // the directions are under test.
    directions.push_back(m.GetVector(Game::UI::UIBlurComposer::BlurDirectionProperty));
  });
  engine::Input::SetScreenSize(1920, 1080);
  engine::GameObject* object = engine::GameObject::Create("Blur");
  // Activation captures straight away, so the material, the target image and the canvas list must
  // all be filled in first.
  object->SetActive(false);
  auto* blur = object->AddComponent<Game::UI::UIBlurComposer>();
  blur->blurMaterial = engine::Material::Create("Test/Blur");
  blur->targetRawImage = engine::GameObject::Create("Frost")->AddComponent<engine::ui::RawImage>();
  engine::ui::Canvas* window = MakeCanvas("Window", RenderMode::ScreenSpaceOverlay);
  blur->includeCanvases.emplace_back(window);
  object->SetActive(true);  // captures at once

  ASSERT_TRUE(blur->BlurTexture());
  EXPECT_EQ(blur->BlurTexture()->width(), 960);
  EXPECT_EQ(blur->BlurTexture()->height(), 540);
  // Two iterations of two blits, each across and then down. The first iteration spreads by 1.2 and
  // the second by 1.8, with the unused z and w at 0.
  const std::vector<glm::vec4> expected = {{1.2f, 0, 0, 0}, {0, 1.2f, 0, 0}, {1.8f, 0, 0, 0}, {0, 1.8f, 0, 0}};
  // Stops the test on a wrong count, as the loop below indexes both lists.
  ASSERT_EQ(directions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(directions[i][k], expected[i][k], 1e-5f) << "blit " << i;
  // The radius property keeps the base value: the wider spread of the second iteration travels
  // only in the direction vector.
  EXPECT_FLOAT_EQ(blur->blurMaterial->GetFloat(Game::UI::UIBlurComposer::BlurRadiusProperty), 1.2f);
  EXPECT_EQ(blur->targetRawImage->texture(), blur->BlurTexture()->texture());
  EXPECT_EQ(window->renderMode, RenderMode::ScreenSpaceOverlay) << "put back after the capture";
  EXPECT_EQ(window->worldCamera, nullptr);

  object->SetActive(false);
  EXPECT_EQ(blur->targetRawImage->texture(), nullptr) << "cleared while disabled";

  testsupport::LogCapture log;
  // Without its material the capture gives up with a single message that lists all the required
  // parts, not just the one that is absent. The check runs even though the component is disabled
  // at this point.
  blur->blurMaterial.reset();
  blur->CaptureNow();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].second, "[UIBlurComposer] Missing sourceGameCamera/targetRawImage/blurMaterial.");
}

TEST_F(ScreenEffectsTest, TheGreyOverlayFollowsTheSettingAndPutsEveryCanvasBack) {
  // Define returns the layer's index, which becomes a mask bit in the culling check further down.
  const int uiLayer = engine::LayerMask::Define("UI");
  engine::ui::Canvas* overlay = MakeCanvas("Hud", RenderMode::ScreenSpaceOverlay);
  engine::ui::Canvas* onCamera = MakeCanvas("Panel", RenderMode::ScreenSpaceCamera);
  onCamera->worldCamera = camera;
  // An unusual distance, so a capture that left its own plane distance behind would be noticed.
  onCamera->planeDistance = 7.0f;
  engine::ui::Canvas* world = MakeCanvas("CardText", RenderMode::WorldSpace);
  // Root and child get different layers, so putting the root's layer back on the whole tree would
  // fail the test.
  world->gameObject()->SetLayer(3);
  world->transform().children()[0]->gameObject()->SetLayer(4);

  Quillmoor::UserSetting::SetBossScreenEffectEnabled(false);
  // A refused request still creates the instance, so a non-null Instance() doesn't mean the effect
  // is on. IsEnabled() is the one to ask.
  UIRtGrayscaleOverlay::SetEnabled(true);
  EXPECT_FALSE(UIRtGrayscaleOverlay::IsEnabled()) << "forbidden by the player";
  ASSERT_NE(UIRtGrayscaleOverlay::Instance(), nullptr) << "made on first use all the same";
  EXPECT_TRUE(UIRtGrayscaleOverlay::Instance()->gameObject()->IsPersistent());

  Quillmoor::UserSetting::SetBossScreenEffectEnabled(true);
  // The counts are compared with this starting value, which keeps the checks independent of
  // renders made earlier.
  const int before = engine::RenderPipeline::CameraRenderCount();
  UIRtGrayscaleOverlay::SetEnabled(true);
  ASSERT_TRUE(UIRtGrayscaleOverlay::IsEnabled());
  EXPECT_EQ(engine::RenderPipeline::CameraRenderCount(), before + 1) << "captured at once";
  // A step runs updates without drawing. Captures hang on drawn frames, so the count may not move
  // until Render is called.
  Step();
  EXPECT_EQ(engine::RenderPipeline::CameraRenderCount(), before + 1) << "a frame nobody draws captures nothing";
  engine::RenderPipeline::Render();
  EXPECT_EQ(engine::RenderPipeline::CameraRenderCount(), before + 2) << "and every drawn frame after its updates";

  UIRtGrayscaleOverlay* grey = UIRtGrayscaleOverlay::Instance();
  engine::Camera* capture = grey->CaptureCamera();
  ASSERT_NE(capture, nullptr);
  // The capture camera draws the UI layer alone, which is why canvases on other layers have to be
  // changed for the capture and put back after it.
  EXPECT_EQ(capture->cullingMask, 1u << uiLayer);
  // Clearing to transparent black keeps the parts without interface see-through in the captured
  // picture.
  EXPECT_EQ(capture->backgroundColor, engine::Color(0, 0, 0, 0));
  // The camera stays disabled and renders only when the overlay asks it to, so it adds no pass of
  // its own to a frame.
  EXPECT_FALSE(capture->enabled());
  EXPECT_EQ(capture->targetTexture, nullptr) << "detached after the capture";
  // The capture saw the three canvases; afterwards each is as it was.
  EXPECT_EQ(overlay->renderMode, RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(overlay->worldCamera, nullptr);
  EXPECT_EQ(onCamera->renderMode, RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(onCamera->worldCamera, camera);
  EXPECT_FLOAT_EQ(onCamera->planeDistance, 7.0f);
  EXPECT_EQ(world->renderMode, RenderMode::WorldSpace);
  EXPECT_EQ(world->gameObject()->layer(), 3);
  EXPECT_EQ(world->transform().children()[0]->gameObject()->layer(), 4);
  // Topmost: the overlay's own canvas showing the capture through the grey shader.
  engine::ui::Canvas* top = grey->OverlayCanvas();
  ASSERT_NE(top, nullptr);
  // The sorting order puts the grey picture above the canvases it replaces on screen.
  EXPECT_EQ(top->sortingOrder, UIRtGrayscaleOverlay::DrawOrder);
  EXPECT_TRUE(top->isActiveAndEnabled());
  ASSERT_NE(grey->OverlayImage(), nullptr);
  // The image covers the whole screen, so as a raycast target it would take the clicks meant for
  // the interface below.
  EXPECT_FALSE(grey->OverlayImage()->raycastTarget);
  EXPECT_EQ(grey->OverlayImage()->texture(), grey->CaptureTexture()->texture());
  ASSERT_TRUE(grey->OverlayImage()->material());
  EXPECT_EQ(grey->OverlayImage()->material()->shader(), UIRtGrayscaleOverlay::DefaultShader);

  // Resetting switches the effect off and hides its canvas but keeps the canvas object, which is
  // still read on the next lines.
  UIRtGrayscaleOverlay::ResetState();
  EXPECT_FALSE(UIRtGrayscaleOverlay::IsEnabled());
  EXPECT_FALSE(top->isActiveAndEnabled());
  Step();
  engine::RenderPipeline::Render();
  EXPECT_EQ(engine::RenderPipeline::CameraRenderCount(), before + 2) << "no capture while off";
}

TEST_F(ScreenEffectsTest, WhileCapturingScreenCanvasesMoveToTheCaptureCameraAndWorldOnesKeepTheirMode) {
  engine::LayerMask::Define("UI");
  engine::ui::Canvas* overlay = MakeCanvas("Hud", RenderMode::ScreenSpaceOverlay);
  engine::ui::Canvas* world = MakeCanvas("CardText", RenderMode::WorldSpace);
  std::vector<Game::UI::CanvasState> states;
  engine::Camera* capture = engine::GameObject::Create("Capture")->AddComponent<engine::Camera>();
  // The plane distance is worked out from this near plane: 0.01 + 0.5 = 0.51, so the retargeted
  // canvas lies just inside the camera's view.
  capture->nearClipPlane = 0.01f;
  // Saves the canvas's state to the list before changing it. The list must therefore be kept until
  // RestoreCanvases, or the old mode and camera are lost.
  Game::UI::RecordAndRetarget(*overlay, *capture, states);
  Game::UI::RecordAndRetarget(*world, *capture, states);
  EXPECT_EQ(overlay->renderMode, RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(overlay->worldCamera, capture);
  EXPECT_FLOAT_EQ(overlay->planeDistance, 0.51f);
  EXPECT_EQ(world->renderMode, RenderMode::WorldSpace);
  EXPECT_EQ(world->worldCamera, nullptr);
  // Restoring also empties the list, so the same vector can serve the next capture without old
  // entries being applied again.
  Game::UI::RestoreCanvases(states);
  EXPECT_EQ(overlay->renderMode, RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(overlay->worldCamera, nullptr);
  EXPECT_TRUE(states.empty());
}

TEST_F(ScreenEffectsTest, CoveringReachesEveryMaterialWithThePropertyExceptLockedOnes) {
  auto plain = engine::Material::Create("Lit");
  // Setting zeros is what gives the material these properties. The controller skips a property
  // that a material doesn't have, so without these lines nothing would arrive.
  plain->SetFloat("_Wetness_sm", 0.0f);
  plain->SetFloat("_Covering_sm", 0.0f);
  plain->SetVector("_Smoothness_Snow_sm", {0, 0, 0, 0});
  // The clones carry the same zeroed properties, so the lock value is the only difference between
  // the three materials.
  auto locked = plain->Clone();
  locked->SetFloat(Game::Effects::CoveringController::LockProperty, 1.0f);
  auto halfLocked = plain->Clone();
  halfLocked->SetFloat(Game::Effects::CoveringController::LockProperty, 0.5f);

  engine::GameObject* object = engine::GameObject::Create("Covering");
  // No material is handed to the controller: it finds the live ones itself when it starts.
  auto* covering = object->AddComponent<Game::Effects::CoveringController>();
  covering->wetness = 0.7f;
  covering->covering = true;
  covering->smoothnessCoveringRemap = {0.2f, 0.9f};
  Step();  // starts
  EXPECT_FLOAT_EQ(plain->GetFloat("_Wetness_sm"), 0.7f);
  EXPECT_FLOAT_EQ(plain->GetFloat("_Covering_sm"), 1.0f);
  // The remap's two limits go into x and y, with z and w at 0, and the boolean covering arrives as
  // 1.0.
  EXPECT_EQ(plain->GetVector("_Smoothness_Snow_sm"), glm::vec4(0.2f, 0.9f, 0, 0));
  EXPECT_FALSE(plain->HasProperty("_Wind_Multiply_sm")) << "only properties the material has";
  EXPECT_FLOAT_EQ(halfLocked->GetFloat("_Wetness_sm"), 0.7f) << "only a lock of exactly 1 holds";
  EXPECT_FLOAT_EQ(locked->GetFloat("_Wetness_sm"), 0.0f);
  EXPECT_FLOAT_EQ(locked->GetFloat("_Covering_sm"), 0.0f);
  EXPECT_EQ(locked->GetVector("_Smoothness_Snow_sm"), glm::vec4(0));

  covering->wetness = 0.3f;
  // Pushes at once, with no step between the edit and the check. Locked materials are skipped on
  // this path too.
  covering->OnValidate();
  EXPECT_FLOAT_EQ(plain->GetFloat("_Wetness_sm"), 0.3f) << "edited values are pushed again";
  EXPECT_FLOAT_EQ(locked->GetFloat("_Wetness_sm"), 0.0f);
}

TEST_F(ScreenEffectsTest, TheSnowPassFollowsItsVolumeWithinTheParameterBounds) {
  using Game::Effects::TVSnow_RF;
  using Game::Effects::TVSnow_Volume;
  engine::GameObject* host = engine::GameObject::Create("Snow");
  auto* volume = host->AddComponent<TVSnow_Volume>();
  // Set holds the value within the parameter's bounds as it is stored, so 5000 becomes 1024 and -1
  // becomes 0, and later readers need no check of their own.
  volume->noiseTiling.Set(5000.0f);
  volume->jitter.Set(-1.0f);
  EXPECT_FLOAT_EQ(volume->noiseTiling.value, 1024.0f);
  EXPECT_FLOAT_EQ(volume->jitter.value, 0.0f);
  EXPECT_FALSE(volume->IsActive());
  EXPECT_FALSE(volume->IsTileCompatible());

  // Without its shader the feature makes no pass.
  engine::GameObject* noShader = engine::GameObject::Create("NoShader");
  // The feature looks for its shader on activation, so the name has to be replaced while the
  // object is inactive.
  noShader->SetActive(false);
  auto* missing = noShader->AddComponent<TVSnow_RF>();
  missing->settings.shader = "Hidden/NotThere";
  noShader->SetActive(true);
  EXPECT_FALSE(missing->pass);
  // Turned off so that only the feature with a pass is active in the rest of the test.
  missing->gameObject()->SetActive(false);

  // Registered before the next feature is added, because that one builds its pass right away; the
  // assertion comes before any step.
  TVSnow_RF::RegisterShader();
  auto* feature = engine::GameObject::Create("SnowFeature")->AddComponent<TVSnow_RF>();
  ASSERT_TRUE(feature->pass);
  Step();
  EXPECT_EQ(engine::RenderPipeline::FindFullScreenPass(TVSnow_RF::PassName), nullptr) << "intensity 0: no pass";
  // A volume's change reaches the pipeline at the next step, which adds or removes the pass and
  // copies the values into its material.
  volume->intensity.Set(0.4f);
  Step();
  const engine::FullScreenPass* pass = engine::RenderPipeline::FindFullScreenPass(TVSnow_RF::PassName);
  ASSERT_NE(pass, nullptr);
  EXPECT_FLOAT_EQ(pass->material->GetFloat("_Intensity"), 0.4f);
  // The material gets the bounded 1024, not the 5000 that was asked for. The scanline density was
  // never set here, so 360 is its default.
  EXPECT_FLOAT_EQ(pass->material->GetFloat("_NoiseTiling"), 1024.0f);
  EXPECT_FLOAT_EQ(pass->material->GetFloat("_ScanlineDensity"), 360.0f);
  EXPECT_GT(pass->order, 2) << "after the camera's own effects";
  // Above zero but still treated as off: the feature compares with a small threshold, not with
  // exactly 0.
  volume->intensity.Set(0.00005f);
  Step();
  EXPECT_EQ(engine::RenderPipeline::FindFullScreenPass(TVSnow_RF::PassName), nullptr);
  // Brings the pass back first, so that the check after deactivation has something to lose. The
  // removal happens without another step.
  volume->intensity.Set(1.0f);
  Step();
  feature->gameObject()->SetActive(false);
  EXPECT_EQ(engine::RenderPipeline::FindFullScreenPass(TVSnow_RF::PassName), nullptr) << "released with the feature";
}

}  // namespace
