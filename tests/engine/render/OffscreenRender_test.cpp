// Draws through the GL backend on SDL's offscreen driver (Mesa's software
// rasteriser) and checks pixels. Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

using namespace engine;

namespace {

// Gives each test a 320 by 200 window to draw into, so the middle of the picture is pixel (160,
// 100).
class OffscreenRender : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!testsupport::OpenOffscreenWindow(320, 200)) {
      // TearDown still runs after a skip, so on this path the window is closed a second time
      // there.
      testsupport::CloseOffscreenWindow();
      GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
    }
  }
  void TearDown() override {
    // The pipeline is reset while the window is still open, because GL objects can only be
    // released with their context present.
    RenderPipeline::Reset();
    testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  // Picture rows count from the top while screen points count from the bottom, so y is flipped:
  // 190 from the bottom of 200 rows is row 9. Results of WorldToScreenPoint can then be passed in
  // as they are.
  static Color At(const Texture& picture, int x, int yFromBottom) {
    return picture.GetPixel(x, picture.height() - 1 - yFromBottom);
  }
};

TEST_F(OffscreenRender, SpritesTextAndAFullScreenPassReachThePixels) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color(0, 0, 0.5f, 1);

  auto red = std::make_shared<Texture>(2, 2, "Red");
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) red->SetPixel(x, y, Colors::red);
  red->Apply();
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Create(red, 1.0f);  // 2x2 units in the middle
  // Emission is added to the texture: (1, 0, 0) plus (0, 0.5, 0) gives the (1, 0.5, 0) expected in
  // the middle.
  sprite->material()->SetColor("_EmissionColor", Color(0, 0.5f, 0, 1));

  GameObject* label = GameObject::Create("Label");
  // Three units down keeps the label clear of the sprite, which ends one unit below the centre.
  label->transform().SetPosition({0, -3, 0});
  auto* text = label->AddComponent<TextRenderer>();
  text->text = "向日葵";
  text->fontSize = 48;
  text->pixelsPerUnit = 40;
  text->color = Colors::white;

  // A canvas-style quad in pixels at the top right, over everything else.
  RenderPipeline::AddScreenDrawer(0, [](ScreenDrawList& list) { list.Rect({300, 180, 20, 20}, nullptr, {0, 0, 1, 1}, Colors::green); });

  Step();
  RenderPipeline::Render();
  auto picture = RenderPipeline::ReadPixels();
  ASSERT_TRUE(picture);
  Screenshot::Save("offscreen-sprite-text");
  Color middle = At(*picture, 160, 100);
  EXPECT_NEAR(middle.r, 1.0f, 0.02f);
  EXPECT_NEAR(middle.g, 0.5f, 0.02f);  // the emission adds green
  Color corner = At(*picture, 2, 2);
  EXPECT_NEAR(corner.b, 0.5f, 0.02f);
  EXPECT_NEAR(corner.r, 0.0f, 0.02f);
  EXPECT_EQ(At(*picture, 310, 190), Colors::green);
  // Strokes are counted in an 80 by 30 pixel area around the label, since the exact pixels depend
  // on the font found. Green tells them from the background, which has none.
  glm::vec3 textCentre = camera->WorldToScreenPoint(label->transform().position());
  int white = 0;
  for (int x = static_cast<int>(textCentre.x) - 40; x < textCentre.x + 40; ++x)
    for (int y = static_cast<int>(textCentre.y) - 15; y < textCentre.y + 15; ++y)
      white += At(*picture, x, y).g > 0.8f;
  EXPECT_GT(white, 40) << "the Chinese label left no white strokes";

  // A pass that inverts the picture: the blue background turns yellowish.
  ShaderLibrary::Register("Test/Invert", "void main() { vec4 c = texture(_MainTex, vUv); fragColor = vec4(1.0 - c.rgb, 1.0); }");
  // Inverted, the background (0, 0, 0.5) becomes (1, 1, 0.5) and the sprite's (1, 0.5, 0) becomes
  // (0, 0.5, 1). The middle's green therefore stays at 0.5, and the corner is what proves the pass
  // ran.
  RenderPipeline::SetFullScreenPass({"Invert", Material::Create("Test/Invert"), 0});
  RenderPipeline::Render();
  picture = RenderPipeline::ReadPixels();
  corner = At(*picture, 2, 2);
  EXPECT_NEAR(corner.r, 1.0f, 0.02f);
  EXPECT_NEAR(corner.b, 0.5f, 0.02f);
  EXPECT_NEAR(At(*picture, 160, 100).g, 0.5f, 0.02f);
  EXPECT_EQ(At(*picture, 310, 190), Colors::green);  // the canvas is drawn after the passes
}

}  // namespace

namespace {

// A GL program keeps a uniform's value until it is set again, so a material that never sets _Glow
// could be drawn with the value of the one before it. It must be drawn with zero instead.
TEST_F(OffscreenRender, AValueOneMaterialSetsDoesNotLeakIntoTheNextDraw) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
  auto grey = std::make_shared<Texture>(1, 1, "Grey");
  grey->SetPixel(0, 0, Color(0.5f, 0.5f, 0.5f, 1));
  grey->Apply();
  ShaderLibrary::Register("Test/Glow",
                          "uniform float _Glow;\n"
                          "void main() { vec4 c = texture(_MainTex, vUv); fragColor = vec4(c.r + _Glow, c.gb, 1.0); }");
  // Three sprites of one shader at three depths, so that whichever way they are
  // sorted one plain sprite is drawn after the glowing one in the middle.
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    GameObject* object = GameObject::Create("Sprite");
    object->transform().SetPosition({x, 0, x / 3.0f});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(grey, 1.0f);
    sprite->SetMaterial(Material::Create("Test/Glow"));
    // Only the middle sprite sets the value: 0.5 grey plus 0.5 glow gives red 1.0. Its neighbours
    // must stay at 0.5, and a leaked glow would lift one of them to 1.0.
    if (x == 0.0f) sprite->material()->SetFloat("_Glow", 0.5f);
  }
  Step();
  RenderPipeline::Render();
  auto picture = RenderPipeline::ReadPixels();
  ASSERT_TRUE(picture);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // Finds the pixel through the camera because the sprites stand at different depths, so equal
  // steps in x are not equal steps on the screen.
  auto redAt = [&](glm::vec3 world) {
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    return At(*picture, static_cast<int>(screen.x), static_cast<int>(screen.y)).r;
  };
  EXPECT_NEAR(redAt({0, 0, 0}), 1.0f, 0.03f);
  EXPECT_NEAR(redAt({-3, 0, -1}), 0.5f, 0.03f);
  EXPECT_NEAR(redAt({3, 0, 1}), 0.5f, 0.03f);
}

}  // namespace

namespace {

// A pale-grey look as a full-screen pass, and the same look drawn by the
// built-in shaders into each sprite, opaque and half transparent.
TEST_F(OffscreenRender, AGreyLookPassAndTheBuiltInShadersGreyAmountGiveTheSamePicture) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->backgroundColor = Color(0.1f, 0.3f, 0.6f, 1);
  auto solid = [](const Color& c) {
    auto texture = std::make_shared<Texture>(1, 1, "Swatch");
    texture->SetPixel(0, 0, c);
    texture->Apply();
    return texture;
  };
  auto* red = GameObject::Create("Red")->AddComponent<SpriteRenderer>();
  // One texel at 0.25 pixels per unit makes a sprite 4 units wide, large enough for the two to
  // overlap.
  red->sprite = Sprite::Create(solid(Colors::red), 0.25f);
  // Red adds up to 1.6 but is stored as 1, and the pass greys the stored value. The built-in
  // shader has to limit the colour before greying it, or the two pictures would differ here.
  red->material()->SetColor("_EmissionColor", Color(0.6f, 0.2f, 0, 1));  // above 1 before it is stored
  GameObject* over = GameObject::Create("Green");
  over->transform().SetPosition({1.5f, 0.5f, -1});
  auto* green = over->AddComponent<SpriteRenderer>();
  green->sprite = Sprite::Create(solid(Color(0.2f, 0.9f, 0.3f, 0.5f)), 0.25f);
  green->material()->transparent = true;
  ShaderLibrary::Register("Test/PaleGrey",
                          "uniform float _Strength;\nuniform float _Lift;\n"
                          "void main() { vec4 c = texture(_MainTex, vUv);\n"
                          "  vec3 pale = vec3(mix(dot(c.rgb, vec3(0.299, 0.587, 0.114)), 1.0, _Lift));\n"
                          "  fragColor = vec4(mix(c.rgb, pale, _Strength), 1.0); }");
  // With these values a colour keeps a fifth of itself and takes four fifths of a pale grey, which
  // is 0.8 times its brightness plus 0.2. The background (0.1, 0.3, 0.6) has brightness 0.274 and
  // pale grey 0.42, so it ends near (0.36, 0.40, 0.46).
  auto look = Material::Create("Test/PaleGrey");
  look->SetFloat("_Strength", 0.8f);
  look->SetFloat("_Lift", 0.2f);
  Step();

  RenderPipeline::SetFullScreenPass({"Pale", look, 0});
  RenderPipeline::Render();
  ASSERT_EQ(RenderPipeline::LastFrame().passes.size(), 1u);
  auto passed = RenderPipeline::ReadPixels();
  FullScreenPass folded{"Pale", look, 0};
  // Must repeat the material's _Strength and _Lift, or the two pictures show different looks.
  // Greying each sprite before blending can match greying the finished picture because the look
  // only scales, mixes and shifts the channels: half of one greyed colour plus half of another
  // equals the greyed half-and-half mix. The background has to be greyed as well, since every
  // pixel is compared.
  folded.greyLook = GreyLook{0.8f, 0.2f};
  RenderPipeline::SetFullScreenPass(folded);
  // No step lies between the two renders, so both draw the same scene and only the way of greying
  // differs.
  RenderPipeline::Render();
  EXPECT_TRUE(RenderPipeline::LastFrame().passes.empty()) << "drawn by the sprites' own shader";
  auto drawn = RenderPipeline::ReadPixels();
  ASSERT_TRUE(passed && drawn);
  Screenshot::Save("offscreen-grey-look");
  // Keeps the worst difference of any red, green or blue value, so one wrong pixel is enough to
  // fail; alpha is left out.
  float worst = 0.0f;
  for (int y = 0; y < drawn->height(); ++y)
    for (int x = 0; x < drawn->width(); ++x)
      for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(drawn->GetPixel(x, y)[i] - passed->GetPixel(x, y)[i]));
  // Three steps of an 8-bit channel leave room for rounding, which happens at different points:
  // the pass starts from colours already rounded once, the sprites' shader does not.
  EXPECT_LE(worst, 3.0f / 255.0f);
  // And the look is there: the red sprite's middle has turned mostly grey.
  const Color middle = At(*drawn, 160, 100);
  EXPECT_LT(middle.r - middle.g, 0.25f);

  // An effect shader of its own in the scene: the pass runs as before.
  auto* glow = GameObject::Create("Glow")->AddComponent<SpriteRenderer>();
  glow->sprite = Sprite::Create(solid(Colors::white), 1.0f);
  // The folded pass is still the one set; only the scene changes. One sprite whose shader is not
  // built in is enough to bring the real pass back.
  glow->SetMaterial(Material::Create("Test/PaleGrey"));
  Step();
  RenderPipeline::Render();
  EXPECT_EQ(RenderPipeline::LastFrame().passes.size(), 1u);
}

}  // namespace
