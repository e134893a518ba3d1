/*
 * Builds small scenes, draws them with RenderPipeline::Render() and checks the record that
 * LastFrame() returns. Renderers end up in its opaque or transparent list, canvases and screen
 * drawers in its screen list, and full-screen passes in its pass list. Changes to the scene or to
 * the registered passes and drawers show only in the next Render(), so tests that draw more than
 * once read the record again. The text tests at the end use TextCache alone, without the fixture,
 * and look at pixels and at which requests share a texture.
 */
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Headless drawing: the null backend keeps the frame record the GL one would draw.
class RenderPipelineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RenderPipeline::Reset();
    Input::SetScreenSize(1280, 720);
    // The camera has no tag, yet tests below change it through Camera::main(). They rely on it
    // being found as the scene's only camera.
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
  }
  void TearDown() override {
    // Drawers registered by a test may hold references to its local variables. They have to be
    // dropped here, before anything renders again.
    RenderPipeline::Reset();
    EngineTest::TearDown();
  }
};

TEST_F(RenderPipelineTest, SpritesDrawTheirRegionSizedByPixelsPerUnitAroundThePivot) {
  auto texture = std::make_shared<Texture>(200, 100, "Atlas");
  GameObject* object = GameObject::Create("Sprite");
  object->transform().SetPosition({1, 2, 0});
  auto* renderer = object->AddComponent<SpriteRenderer>();
  // The rect is x, y, width, height in pixels, on a 200 x 100 texture. Its corners (100, 0) and
  // (200, 50) divided by the texture's size give the UVs (0.5, 0) and (1, 0.5), so uvRect holds
  // two corners and not a corner and a size.
  renderer->sprite = Sprite::Create(texture, {100, 0, 100, 50}, {0, 0}, 50);
  renderer->color = Color(1, 0, 0, 0.5f);
  RenderPipeline::Render();

  const FrameData& frame = RenderPipeline::LastFrame();
  ASSERT_EQ(frame.transparent.size(), 1u);
  const DrawItem& item = frame.transparent[0];
  EXPECT_EQ(item.texture, texture);
  EXPECT_EQ(item.uvRect, glm::vec4(0.5f, 0.0f, 1.0f, 0.5f));
  EXPECT_EQ(item.tint, Color(1, 0, 0, 0.5f));
  // 100x50 pixels at 50 per unit: 2x1 units with the bottom-left corner on the object.
  glm::vec3 corner = glm::vec3(item.model * glm::vec4(-0.5f, -0.5f, 0, 1));
  // The model matrix acts on a unit quad that reaches from -0.5 to 0.5. From the object at (1, 2),
  // a size of 2 x 1 puts the far corner at (3, 3).
  glm::vec3 opposite = glm::vec3(item.model * glm::vec4(0.5f, 0.5f, 0, 1));
  EXPECT_NEAR(glm::distance(corner, glm::vec3(1, 2, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(opposite, glm::vec3(3, 3, 0)), 0.0f, 1e-5f);
}

TEST_F(RenderPipelineTest, OnlyLiveRenderersOnLayersTheCameraSeesAreDrawnOpaqueNearestFirst) {
  auto addBox = [](const char* name, float z) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition({0, 0, z});
    object->AddComponent<MeshRenderer>()->mesh = Mesh::Box();
    return object;
  };
  // The far box is made first on purpose: in order of creation it would lead, so only sorting by
  // distance puts the near one ahead. From the camera at z = -10 they are 30 and 12 units away.
  addBox("far", 20);
  addBox("near", 2);
  // The next three boxes each drop out for a different reason: an inactive object, a disabled
  // renderer and a layer the camera does not see. All stand between near and far, so a box drawn
  // by mistake would change the count.
  addBox("hidden", 5)->SetActive(false);
  addBox("disabled", 6)->GetComponent<MeshRenderer>()->SetEnabled(false);
  GameObject* culled = addBox("culled", 7);
  culled->SetLayer(9);
  // Every bit but the ninth stays set, so the default layer of the other boxes is still seen.
  Camera::main()->cullingMask = ~(1u << 9);
  RenderPipeline::Render();

  const FrameData& frame = RenderPipeline::LastFrame();
  ASSERT_EQ(frame.opaque.size(), 2u);
  EXPECT_EQ(frame.opaque[0].source->gameObject()->name(), "near");
  EXPECT_EQ(frame.opaque[1].source->gameObject()->name(), "far");
}

TEST_F(RenderPipelineTest, MaterialGivesEachRendererItsOwnCopyOfASharedMaterial) {
  auto shared = Material::Create("Lit");
  shared->SetFloat("_FillValue", 0.5f);
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Asking for material() gives this renderer a copy of its own, and the colour goes into that
  // copy. Code that only wants to read should use sharedMaterial(), as is done for b below.
  a->material()->SetColor("_EmissionColor", Colors::red);
  // The copy is made once. If each call made a new one, the colour set above would be lost by the
  // next read.
  EXPECT_EQ(a->material(), a->material());
  EXPECT_EQ(a->material()->GetFloat("_FillValue"), 0.5f);
  EXPECT_EQ(a->material()->GetColor("_EmissionColor"), Colors::red);
  EXPECT_EQ(b->sharedMaterial()->GetColor("_EmissionColor"), Colors::black);
  EXPECT_EQ(shared->GetColor("_EmissionColor"), Colors::black);
  EXPECT_EQ(shared->color(), Colors::white);
}

TEST_F(RenderPipelineTest, PassesRunByOrderAndScreenDrawsComeAfterTheScene) {
  // Passes are added as 5, 1, 3, so running them in the order they were added would fail. Snow's
  // last field is false and the frame leaves it out, which is why two passes are expected and not
  // three.
  RenderPipeline::SetFullScreenPass({"Glitch", Material::Create("Unlit"), 5});
  RenderPipeline::SetFullScreenPass({"Blur", Material::Create("Unlit"), 1});
  RenderPipeline::SetFullScreenPass({"Snow", Material::Create("Unlit"), 3, false});
  // The drawers are added in reverse order too. Their rects are told apart by their centres: {10,
  // 10, 100, 20} has its centre at (60, 20) and {0, 0, 5, 5} at (2.5, 2.5).
  RenderPipeline::AddScreenDrawer(2, [](ScreenDrawList& list) { list.Rect({10, 10, 100, 20}, nullptr); });
  int first = RenderPipeline::AddScreenDrawer(1, [](ScreenDrawList& list) { list.Rect({0, 0, 5, 5}, nullptr); });
  RenderPipeline::Render();
  const FrameData& frame = RenderPipeline::LastFrame();
  ASSERT_EQ(frame.passes.size(), 2u);
  EXPECT_EQ(frame.passes[0].name, "Blur");
  EXPECT_EQ(frame.passes[1].name, "Glitch");
  ASSERT_EQ(frame.screen.size(), 2u);
  EXPECT_EQ(glm::vec3(frame.screen[0].model[3]), glm::vec3(2.5f, 2.5f, 0));
  EXPECT_EQ(glm::vec3(frame.screen[1].model[3]), glm::vec3(60, 20, 0));

  // A drawer is removed by the number AddScreenDrawer() returned, a pass by its name. One of each
  // is left: the larger rect and Glitch.
  RenderPipeline::RemoveScreenDrawer(first);
  RenderPipeline::RemoveFullScreenPass("Blur");
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::LastFrame().screen.size(), 1u);
  EXPECT_EQ(RenderPipeline::LastFrame().passes.size(), 1u);
}

// Screen canvases draw by their sorting order as each frame is drawn, however
// often it changes after they were switched on; equal orders keep the order
// the canvases were switched on in.
TEST_F(RenderPipelineTest, CanvasesDrawByTheSortingOrderTheyHaveWhenTheFrameIsDrawn) {
  // Each canvas shows its order in its face's red.
  auto canvasWith = [](int order) {
    GameObject* object = GameObject::Create("Canvas");
    auto* canvas = object->AddComponent<ui::Canvas>();
    canvas->sortingOrder = order;
    auto* face = GameObject::Create("Face", &object->transform())->AddComponent<ui::Image>();
    // The red is set once, so it names the canvas by the order it was made with and does not
    // follow later changes to sortingOrder. In the lists below, 1 and 2 therefore mean the
    // canvases one and two.
    face->SetColor(Color(static_cast<float>(order) / 10.0f, 0, 0, 1));
    return canvas;
  };
  ui::Canvas* one = canvasWith(1);
  ui::Canvas* two = canvasWith(2);
  auto drawn = [] {
    // Each look at the order takes a step and then a render, so changes made since the last look
    // are in the frame.
    App::Step(1.0f / 60.0f);
    RenderPipeline::Render();
    std::vector<int> canvases;
    for (const DrawItem& item : RenderPipeline::LastFrame().screen)
      canvases.push_back(static_cast<int>(std::lround(item.tint.r * 10.0f)));
    return canvases;
  };
  EXPECT_EQ(drawn(), (std::vector<int>{1, 2}));
  one->sortingOrder = 3;
  EXPECT_EQ(drawn(), (std::vector<int>{2, 1})) << "changed after it was switched on";
  one->sortingOrder = 2;
  EXPECT_EQ(drawn(), (std::vector<int>{1, 2})) << "equal orders: the one switched on first";
  two->gameObject()->SetActive(false);
  // The order is changed while the canvas is off, where it draws nothing. Once it is on again, its
  // 0 stands below the other's 2, so it is drawn first.
  two->sortingOrder = 0;
  two->gameObject()->SetActive(true);
  EXPECT_EQ(drawn(), (std::vector<int>{2, 1})) << "changed while off";
  int drawerOrder = 5;
  std::vector<std::string> calls;
  // This drawer gives its order as a function, which is asked again for each frame. At 5 it runs
  // after the fixed 4, and at 3 before it, so the two frames together log fixed, read, read,
  // fixed.
  RenderPipeline::AddScreenDrawer([&] { return drawerOrder; }, [&](ScreenDrawList&) { calls.push_back("read"); });
  RenderPipeline::AddScreenDrawer(4, [&](ScreenDrawList&) { calls.push_back("fixed"); });
  RenderPipeline::Render();
  drawerOrder = 3;
  RenderPipeline::Render();
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "read", "read", "fixed"}));
}

TEST_F(RenderPipelineTest, ALoneGreyLookPassBecomesTheSceneGreyOfTheBuiltInShaders) {
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Create(Texture::White(), 1.0f);
  Camera::main()->backgroundColor = Color(0, 0, 1, 1);
  FullScreenPass pale{"Pale", Material::Create("Unlit"), 0};
  // The grey look describes what the pass does to the picture. With it, the pipeline can let the
  // built-in shaders apply the effect while drawing and leave the pass out, so the pass list is
  // empty and sceneGrey carries the amount.
  pale.greyLook = GreyLook{0.5f, 0.2f};
  RenderPipeline::SetFullScreenPass(pale);
  RenderPipeline::Render();
  EXPECT_TRUE(RenderPipeline::LastFrame().passes.empty());
  EXPECT_EQ(RenderPipeline::LastFrame().sceneGrey.amount, 0.5f);
  // The background as the pass would have left it: half-way to its lifted grey.
  const float grey = 0.114f * 0.8f + 0.2f;
  EXPECT_NEAR(RenderPipeline::LastFrame().clearColor.r, 0.5f * grey, 1e-5f);
  EXPECT_NEAR(RenderPipeline::LastFrame().clearColor.b, 0.5f + 0.5f * grey, 1e-5f);

  // Beside another pass, or over a draw of a shader that does not apply the look, the pass runs.
  RenderPipeline::SetFullScreenPass({"Blur", Material::Create("Unlit"), 1});
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::LastFrame().passes.size(), 2u);
  EXPECT_EQ(RenderPipeline::LastFrame().sceneGrey.amount, 0.0f);
  // Blur goes first, so that the pass is alone again and only the sprite's shader can be the
  // reason it runs.
  RenderPipeline::RemoveFullScreenPass("Blur");
  ShaderLibrary::Register("Test/Brighten", "void main() { fragColor = texture(_MainTex, vUv) + vec4(0.2); }");
  sprite->SetMaterial(Material::Create("Test/Brighten"));
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::LastFrame().passes.size(), 1u);
}

TEST_F(RenderPipelineTest, LinesBecomeARibbonOfTheirWidthAcrossEveryPoint) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  line->SetWidth(0.2f);
  RenderPipeline::Render();
  const FrameData& frame = RenderPipeline::LastFrame();
  ASSERT_EQ(frame.transparent.size(), 1u);
  const Mesh& ribbon = *frame.transparent[0].mesh;
  // Each of the three points gives two vertices, one on either edge. The two segments between them
  // take two triangles each, so 2 * 2 * 3 = 12 indices.
  ASSERT_EQ(ribbon.vertices.size(), 6u);
  EXPECT_EQ(ribbon.indices.size(), 12u);
  EXPECT_NEAR(glm::distance(ribbon.vertices[0].position, ribbon.vertices[1].position), 0.2f, 1e-5f);
  // The last pair of vertices lies evenly around the last point, so its middle is the point
  // itself.
  EXPECT_NEAR(glm::distance((ribbon.vertices[4].position + ribbon.vertices[5].position) * 0.5f, glm::vec3(2, 2, 0)),
              0.0f, 1e-5f);
}

TEST(TextCache, ChineseTextRastersWithTheSystemCjkFontAndIsCachedByStringAndSize) {
  ASSERT_FALSE(TextCache::FontPath().empty()) << "no font covering Chinese was found by fontconfig";
  auto text = TextCache::Get("阳光 25", 32);
  ASSERT_TRUE(text);
  EXPECT_GT(text->width(), 60);
  // The pointers are compared, not the pixels: the same string and size must return the very same
  // texture, and another size a different one.
  EXPECT_EQ(TextCache::Get("阳光 25", 32), text);
  EXPECT_NE(TextCache::Get("阳光 25", 48), text);
  int inked = 0;
  // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 reads alpha
  // only. Each comparison adds 0 or 1.
  for (size_t i = 3; i < text->pixels().size(); i += 4) inked += text->pixels()[i] > 128;
  // A missing glyph would be a hollow box or nothing; the characters leave real ink.
  EXPECT_GT(inked, 150);
  EXPECT_EQ(TextCache::Measure("阳光 25", 32).x, text->width());
  // An empty string gives no texture at all, so callers have to expect null.
  EXPECT_FALSE(TextCache::Get("", 32));
}

TEST(TextCache, AnOutlinedTextHasABlackRimAroundWhiteGlyphsAndItsOwnCacheEntry) {
  ASSERT_FALSE(TextCache::FontPath().empty());
  auto plain = TextCache::Get("-1 剧毒", 32);
  auto outlined = TextCache::Get("-1 剧毒", 32, 3);
  ASSERT_TRUE(plain && outlined);
  EXPECT_NE(plain, outlined);
  // An outline of 3 widens the picture by 3 pixels on each side, hence 6 in both directions.
  EXPECT_EQ(outlined->width(), plain->width() + 6);
  EXPECT_EQ(outlined->height(), plain->height() + 6);
  int rim = 0, glyph = 0, plainInk = 0;
  for (size_t i = 0; i < outlined->pixels().size(); i += 4) {
    const uint8_t* p = &outlined->pixels()[i];
    // Looking at red alone is enough to tell black from white. Half-covered edge pixels fail the
    // alpha or the red limit and count for neither.
    rim += p[3] > 200 && p[0] < 40;
    glyph += p[3] > 200 && p[0] > 215;
  }
  for (size_t i = 3; i < plain->pixels().size(); i += 4) plainInk += plain->pixels()[i] > 128;
  // The limits are shares of the plain text's ink, so they hold whichever font the system offers.
  EXPECT_GT(rim, plainInk / 2) << "the rim is drawn";
  EXPECT_GT(glyph, plainInk / 3) << "the glyphs stay white over it";
  // The corners are beyond the rim's reach of any glyph.
  EXPECT_EQ(outlined->pixels()[3], 0);
}

}  // namespace
