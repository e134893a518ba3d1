// World and canvas cards of the three rarities drawn through the GL backend on
// SDL's offscreen driver, checked at a few pixels and saved as a PNG to look at.
// Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "CardViewTestSupport.h"
#include "engine/App.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "support/OffscreenWindow.h"

namespace {

using viewtests::CardType;

constexpr int kWidth = 1280, kHeight = 600;

class CardViewOffscreen : public viewtests::CardViewTest {
 protected:
  void SetUp() override {
    CardViewTest::SetUp();
    if (!testsupport::OpenOffscreenWindow(kWidth, kHeight)) {
      testsupport::CloseOffscreenWindow();
      GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
    }
    engine::ui::GlyphCache::UseFixedMetrics(false);  // real glyphs on screen
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
  }
  void TearDown() override {
    engine::RenderPipeline::Reset();
    testsupport::CloseOffscreenWindow();
    CardViewTest::TearDown();
  }
  static engine::Color At(const engine::Texture& picture, glm::vec2 screen) {
    return picture.GetPixel(static_cast<int>(screen.x), picture.height() - 1 - static_cast<int>(screen.y));
  }
  static bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
    return glm::all(glm::lessThan(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(tolerance)));
  }
};

TEST_F(CardViewOffscreen, WorldAndCanvasCardsShowTheFrameOfTheirRarity) {
  // Pictures at their real sizes, so the cards come out as large as in the game.
  for (const viewtests::FramePicture& frame : viewtests::kFramePictures)
    WritePicture(std::string("Textures/Card/") + frame.name + ".png", 250, 350, frame.color);
  for (const char* badge : {"SunCost", "Defence", "Attack", "HeartSlot", "HeartFill"})
    WritePicture(std::string("Textures/CardBadge/") + badge + ".png", 64, 64, {0, 0, 0, 0.3f});
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->transform().SetPosition({0, 0, -5});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color(0.12f, 0.12f, 0.14f, 1);

  const CardType types[] = {CardType::PeaShooter, CardType::Repeater, CardType::Threepeater};
  std::vector<Game::Cards::CardView*> world;
  std::vector<Game::UI::UICardDriver*> flat;
  for (int i = 0; i < 3; ++i) {
    auto card = Make(types[i]);
    Game::Cards::CardView* view = WorldView(card);
    view->transform().parent()->SetPosition({-4.0f + 1.4f * i, 0.0f, 0.0f});
    world.push_back(view);
    Game::UI::UICardDriver* driver = CanvasCard(card);
    auto* rect = engine::ui::EnsureRect(driver->gameObject());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({760.0f + 225.0f * i, 300.0f});
    flat.push_back(driver);
  }
  world[2]->targetCard->SkillManager()->AddCardBuff("Power", 3);
  world[0]->SetOutlineActive(true);
  StepFrames(3);
  engine::RenderPipeline::Render();
  auto picture = engine::RenderPipeline::ReadPixels();
  ASSERT_TRUE(picture);
  engine::Screenshot::Save("card-views-rarities");

  // Each frame picture is one flat colour; a point on the frame between the badges shows it.
  const engine::Color normal{0.2f, 0.8f, 0.2f, 1}, rare{0.2f, 0.4f, 1.0f, 1};
  auto worldPoint = [&](int i) {
    return glm::vec2(camera->WorldToScreenPoint(world[i]->transform().TransformPoint({0.0f, 0.3f, 0.0f})));
  };
  EXPECT_TRUE(Near(At(*picture, worldPoint(0)), normal));
  EXPECT_TRUE(Near(At(*picture, worldPoint(1)), rare));
  const engine::Color epic = At(*picture, worldPoint(2));  // gold, perhaps brightened by the shimmer
  EXPECT_GT(epic.r, 0.9f);
  EXPECT_GT(epic.g, 0.75f);
  EXPECT_LT(epic.b, 0.4f);
  // The canvas cards' left borders, beside their art windows.
  EXPECT_TRUE(Near(At(*picture, {672.0f, 300.0f}), normal));
  EXPECT_TRUE(Near(At(*picture, {897.0f, 300.0f}), rare));
  EXPECT_TRUE(Near(At(*picture, {1122.0f, 300.0f}), {1.0f, 0.8f, 0.1f, 1}));
  EXPECT_TRUE(Near(At(*picture, {20.0f, 20.0f}), camera->backgroundColor));
}

}  // namespace
