// Drawing a camera into a render texture, the canvases that belong to such a
// camera, and the list of loaded materials.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The pipeline and the input are reached through static calls, so the fixture resets the pipeline
// on both sides of a test. Otherwise drawers, passes or frames from one test could show up in the
// next. The screen is 1280 x 720, a size that cannot be confused with the 400 x 200 and 64 x 32
// textures used below.
class RenderCameraTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RenderPipeline::Reset();
    Input::SetScreenSize(1280, 720);
    GameObject* main = GameObject::Create("Main Camera");
    // The tag marks this as the output camera. The other cameras made in these tests go without
    // it, and Camera::main() must still answer with this one.
    main->SetTag(Camera::kMainTag);
    main->transform().SetPosition({0, 0, -10});
    mainCamera = main->AddComponent<Camera>();
  }
  void TearDown() override {
    RenderPipeline::Reset();
    EngineTest::TearDown();
  }

  // A camera drawing into a 400 x 200 texture, with a canvas on it holding one
  // image over its left half.
  ui::Canvas* TextureCanvas(Camera*& camera, ui::Image*& image) {
    GameObject* cameraObject = GameObject::Create("ScreenCamera");
    camera = cameraObject->AddComponent<Camera>();
    // Having a target texture is what turns this into a texture camera. The canvas below then
    // takes its size from the texture, not from the window.
    camera->targetTexture = RenderTexture::Create(400, 200, "ScreenRT");
    camera->backgroundColor = Color(0, 0, 1, 1);
    GameObject* canvasObject = GameObject::Create("ScreenCanvas");
    ui::EnsureRect(canvasObject);
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    GameObject* imageObject = GameObject::Create("Half", &canvasObject->transform());
    image = imageObject->AddComponent<ui::Image>();
    ui::RectTransform* rect = image->rectTransform();
    // With zero offsets the edges lie exactly on the anchors: 0 to 0.5 of 400 across and 0 to 1 of
    // 200 up, which gives 200 x 200 pixels.
    rect->SetAnchors({0, 0}, {0.5f, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return canvas;
  }

  Camera* mainCamera = nullptr;
};

TEST_F(RenderCameraTest, ACanvasOnATextureCameraIsLaidOutOverTheTextureAndDrawnOnlyIntoIt) {
  Camera* camera = nullptr;
  ui::Image* image = nullptr;
  ui::Canvas* canvas = TextureCanvas(camera, image);
  Step();
  EXPECT_EQ(Camera::main(), mainCamera) << "a camera with a target texture is never the output camera";
  EXPECT_EQ(camera->pixelSize(), glm::ivec2(400, 200));
  EXPECT_TRUE(canvas->rendersToTexture());

  // Later counts are compared with this one, so the test does not depend on how many camera draws
  // came before it.
  const int before = RenderPipeline::CameraRenderCount();
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::CameraRenderCount(), before + 1) << "an enabled texture camera draws with the frame";
  EXPECT_TRUE(RenderPipeline::LastFrame().screen.empty()) << "not on the screen";
  // A camera's draw into its texture has a record of its own, apart from LastFrame(). That is why
  // the image can be missing from the one and present in the other.
  const FrameData& drawn = RenderPipeline::LastCameraFrame();
  EXPECT_EQ(drawn.width, 400);
  EXPECT_EQ(drawn.height, 200);
  EXPECT_EQ(drawn.clearColor, Color(0, 0, 1, 1));
  ASSERT_EQ(drawn.screen.size(), 1u);
  // The image spans the texture's left half: 200 x 200 pixels centred at (100, 100).
  EXPECT_NEAR(drawn.screen[0].model[3].x, 100.0f, 0.5f);
  // glm matrices are stored by column: model[3] holds the position and model[0].x the width, as
  // nothing here is rotated.
  EXPECT_NEAR(drawn.screen[0].model[3].y, 100.0f, 0.5f);
  EXPECT_NEAR(drawn.screen[0].model[0].x, 200.0f, 0.5f);

  // Its pointer comes through the canvas's own ray cast, in texture pixels; the
  // screen's pointer never reaches it.
  EXPECT_EQ(ui::EventSystem::RaycastCanvas(*canvas, {100, 100}).size(), 1u);
  // x = 300 is still on the 400-wide canvas but past the image's right edge at 200, so nothing is
  // hit.
  EXPECT_TRUE(ui::EventSystem::RaycastCanvas(*canvas, {300, 100}).empty());
  EXPECT_TRUE(ui::EventSystem::RaycastAll({100, 100}).empty());

  // Switching the camera off takes it out of Render() only. The count stays at before + 1 through
  // the frame and reaches before + 2 with the explicit RenderCamera() call.
  camera->SetEnabled(false);
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::CameraRenderCount(), before + 1) << "a disabled one draws only when asked";
  EXPECT_TRUE(RenderPipeline::RenderCamera(*camera));
  EXPECT_EQ(RenderPipeline::CameraRenderCount(), before + 2);
}

TEST_F(RenderCameraTest, ATextureCameraSeesOnlyItsCullingMaskAndNeedsATexture) {
  const int seen = LayerMask::Define("Seen");
  // The boxes are given no position, so both stand at the origin, ten units in front of either
  // camera. Only the layer can decide which of them is drawn.
  auto addBox = [](const char* name, int layer) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box();
    renderer->SetMaterial(Material::Create("Unlit"));
  };
  addBox("Seen", seen);
  addBox("Unseen", 0);
  GameObject* object = GameObject::Create("Capture");
  object->transform().SetPosition({0, 0, -10});
  auto* camera = object->AddComponent<Camera>();
  // Kept off so that the camera draws only through the direct calls below, and the later Render()
  // shows the output camera's view alone.
  camera->SetEnabled(false);
  // Define() returns a layer's index, while the mask holds one bit per layer, hence the shift. The
  // box on layer 0 has no bit here.
  camera->cullingMask = 1u << seen;

  // Capturing starts after the scene is built, so the single expected line can only come from the
  // refused draw.
  testsupport::LogCapture log;
  EXPECT_FALSE(RenderPipeline::RenderCamera(*camera));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].first, LogLevel::Warning);

  camera->targetTexture = RenderTexture::Create(64, 32);
  // The same camera is accepted once it has a target. The assert matters because the next line
  // reads the record this draw leaves.
  ASSERT_TRUE(RenderPipeline::RenderCamera(*camera));
  EXPECT_EQ(RenderPipeline::LastCameraFrame().opaque.size(), 1u);
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::LastFrame().opaque.size(), 2u) << "the output camera sees both";
}

TEST_F(RenderCameraTest, LoadedMaterialsAreTheLiveOnesClonesIncluded) {
  // Compares addresses and never follows them, so it can also be asked about a material that is
  // already gone.
  auto count = [](const Material* m) {
    const auto& all = Material::Loaded();
    return std::count(all.begin(), all.end(), m);
  };
  auto first = Material::Create("Lit");
  auto copy = first->Clone();
  EXPECT_EQ(count(first.get()), 1);
  EXPECT_EQ(count(copy.get()), 1);
  // The address is taken before the release and only compared afterwards. No material may be made
  // between the reset and the count, since it could land on the same address and be counted.
  const Material* gone = copy.get();
  copy.reset();
  EXPECT_EQ(count(gone), 0);
  // A material built directly as a local is listed just like one from Create(). Assigning to it
  // changes its values but not its address, so its entry must be neither lost nor doubled.
  Material assigned("Unlit");
  assigned = *first;
  EXPECT_EQ(count(&assigned), 1) << "assignment keeps the one entry";
  assigned.SetVector("_Remap", {0.25f, 0.75f, 0, 0});
  EXPECT_EQ(assigned.GetVector("_Remap"), glm::vec4(0.25f, 0.75f, 0, 0));
  EXPECT_TRUE(assigned.HasProperty("_Remap"));
}

}  // namespace

// Renderers and materials leave their lists as they go, whole branches at a
// time; the lists keep the order the live ones were made in.
TEST_F(RenderCameraTest, LiveListsKeepTheOrderTheyWereMadeIn) {
  // Picks out of the full list the members this test made, in the list's own order. Anything else
  // alive is passed over, so the comparison checks order without needing an otherwise empty list.
  auto mine = [](const auto& all, const auto& made) {
    std::vector<std::decay_t<decltype(all[0])>> found;
    for (auto* member : all)
      if (std::find(made.begin(), made.end(), member) != made.end()) found.push_back(member);
    return found;
  };
  std::vector<Renderer*> renderers;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(GameObject::Create("r" + std::to_string(i)));
    renderers.push_back(objects.back()->AddComponent<MeshRenderer>());
  }
  // Taking out the second and fourth of five leaves gaps between live entries. The late renderer
  // must come after r4 and not fill one of those gaps.
  DestroyImmediate(objects[1]);
  DestroyImmediate(objects[3]);
  Renderer* late = GameObject::Create("late")->AddComponent<MeshRenderer>();
  EXPECT_EQ(mine(Renderer::All(), std::vector<Renderer*>{renderers[0], renderers[2], renderers[4], late}),
            (std::vector<Renderer*>{renderers[0], renderers[2], renderers[4], late}));
  EXPECT_EQ(std::count(Renderer::All().begin(), Renderer::All().end(), nullptr), 0) << "no empty places are shown";
  // Now the oldest entry goes as well, so the front of the list is covered as much as the middle.
  DestroyImmediate(objects[0]);
  EXPECT_EQ(mine(Renderer::All(), std::vector<Renderer*>{renderers[2], renderers[4], late}),
            (std::vector<Renderer*>{renderers[2], renderers[4], late}));

  auto a = Material::Create("Unlit"), b = Material::Create("Unlit"), c = Material::Create("Unlit");
  // Raw addresses, because b is released further down while its old address stays in this vector.
  // They are compared and never read through.
  const std::vector<const Material*> abc{a.get(), b.get(), c.get()};
  {
    // The inner scope ends this material's life before b is released, so it has entered and left
    // the list by the time the order is checked.
    Material assigned("Unlit");
    assigned = *a;  // the copy of a value keeps its own place
  }
  b.reset();
  auto d = Material::Create("Unlit");
  // The expected order is a, c, d. The allocator may give d the address b had, yet d has to be
  // listed last, as the newest.
  const std::vector<const Material*> acd{abc[0], abc[2], d.get()};
  std::vector<const Material*> loaded(Material::Loaded().begin(), Material::Loaded().end());
  EXPECT_EQ(mine(loaded, acd), acd);
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), nullptr), 0);
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), d.get()), 1) << "listed once, though it may stand where b stood";
}
