// The drawing board inside its panel, headless: the board's pictures are drawn
// by the brush shader's software counterpart, so the pixels read back are the
// ones a player's strokes made. The pointer is the scripted mouse through the
// event system, on a 1920 x 1080 screen (one canvas unit a pixel).
#include "effects/sketch/DrawBoard.h"

#include <gtest/gtest.h>

#include "effects/sketch/BrushEffect.h"
#include "effects/sketch/ColorOption.h"
#include "effects/sketch/DrawBroadPanel.h"
#include "effects/sketch/DrawBrush.h"
#include "effects/sketch/SizeSlider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::UI::DrawBroadPanel;
using SketchBoard::DrawBoard;
using SketchBoard::DrawBrush;

// Opens a real panel for drawing and plays the player with the scripted mouse. The callbacks
// collect their results in confirmed and cancelled, so a test can tell which one ran and how
// often.
class SketchTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Fixed metrics keep the layout independent of the installed fonts. The switch is global, so
    // TearDown turns it off again.
    engine::ui::GlyphCache::UseFixedMetrics(true);
    engine::Input::SetScreenSize(1920, 1080);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    panel = DrawBroadPanel::Build(*engine::GameObject::Create("Scene"));
    Step();
    panel->OpenForDrawing([this](std::shared_ptr<engine::Texture> t) { confirmed.push_back(std::move(t)); },
                          [this] { ++cancelled; });
    // The panel needs its frames to lay itself out before the corners are read, because At()
    // builds every pointer position from them.
    StepFrames(2);
    board = panel->drawBroad;
    brush = board->gameObject()->GetComponent<DrawBrush>();
    auto corners = board->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right; on this screen their coordinates are
    // also mouse pixels.
    bottomLeft = glm::vec2(corners[0]);
    topRight = glm::vec2(corners[2]);
  }
  void TearDown() override {
    engine::ui::GlyphCache::UseFixedMetrics(false);
    EngineTest::TearDown();
  }
  // The screen point at board coordinates uv.
  glm::vec2 At(glm::vec2 uv) const { return bottomLeft + (topRight - bottomLeft) * uv; }
  // Steps once per move, so the event system sees each position as a frame of its own.
  void MoveTo(glm::vec2 p) {
    engine::Input::MoveMouse(p);
    Step();
  }
  // Moves in an earlier frame than the press, so the pointer is already over its target when the
  // button goes down.
  void Press(glm::vec2 p) {
    MoveTo(p);
    engine::Input::PressMouseButton(0);
    Step();
  }
  void Release() {
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  // Whether the picture's pixel at board coordinates uv is painted (not paper white).
  static bool Painted(const engine::Texture& picture, glm::vec2 uv) {
    // Board coordinates grow upwards but picture rows run down, so y is flipped: on a 1200 x 800
    // picture (0.5, 0.8) is pixel (600, 160). The clamp keeps a coordinate of exactly 1 on the
    // last pixel, 1199 rather than 1200.
    const int x = std::clamp(static_cast<int>(uv.x * picture.width()), 0, picture.width() - 1);
    const int y = std::clamp(static_cast<int>((1.0f - uv.y) * picture.height()), 0, picture.height() - 1);
    const engine::Color c = picture.GetPixel(x, y);
    return c.r < 0.9f || c.g < 0.9f || c.b < 0.9f;
  }

  DrawBroadPanel* panel = nullptr;
  DrawBoard* board = nullptr;
  DrawBrush* brush = nullptr;
  glm::vec2 bottomLeft{0.0f}, topRight{0.0f};
  // May hold null entries: confirming without a usable board passes on no picture, but still makes
  // the call.
  std::vector<std::shared_ptr<engine::Texture>> confirmed;
  int cancelled = 0;
};

TEST_F(SketchTest, AClearedBoardReadsBackBlankAtItsFullSize) {
  ASSERT_TRUE(board->IsReady());
  // Paints one stamp first, so that Clear has something to remove.
  Press(At({0.5f, 0.5f}));
  Release();
  board->Clear();
  auto picture = board->GetTexture2D();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1200);
  EXPECT_EQ(picture->height(), 800);
  const auto& pixels = picture->pixels();
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b == 255; })) << "blank paper";
  // The first picture is still held here, so the second can't reuse its address and the comparison
  // is reliable.
  EXPECT_NE(picture, board->GetTexture2D()) << "each read is a new texture the caller owns";
}

TEST_F(SketchTest, AQuickDragLeavesAContinuousLineAndAClickOneStamp) {
  const float y = 0.4f;
  Press(At({0.05f, y}));
  MoveTo(At({0.06f, y}));  // past the drag threshold: the drag begins here
  // Each jump covers up to a quarter of the board, 300 pixels, in a single frame. The line stays
  // whole only if the brush stamps the way between two pointer positions as well.
  for (float x : {0.3f, 0.55f, 0.8f, 0.95f}) MoveTo(At({x, y}));
  Release();
  auto picture = board->GetTexture2D();
  ASSERT_TRUE(picture);
  // Each segment's end is stamped as the next one's start, so the stroke's
  // last point lies up to one spacing (half a brush) past its last stamp.
  const float end = 0.95f - brush->BrushSize() * 0.5f;
  // The 901 samples lie at most 1.2 pixels apart on the 1200 pixel width, so even a narrow gap is
  // found.
  for (int i = 0; i <= 900; ++i) {
    const float x = 0.05f + (end - 0.05f) * static_cast<float>(i) / 900.0f;
    ASSERT_TRUE(Painted(*picture, {x, y})) << "a gap in the line at x = " << x;
  }
  EXPECT_FALSE(Painted(*picture, {0.5f, y + 0.2f})) << "the line is a line, not a smear";

  // A click without a drag: one round stamp of the brush's size, nothing beside it.
  const glm::vec2 spot{0.5f, 0.8f};
  // The height of 0.8 is well clear of the line at 0.4, so the board needn't be cleared in
  // between.
  Press(At(spot));
  Release();
  // The earlier picture is a copy from before the click, so the board has to be read again.
  picture = board->GetTexture2D();
  // Board coordinates span 1200 pixels across but 800 up, so a sideways distance is scaled by 800
  // / 1200 below. A radius of 0.03 heights, for example, is 24 pixels, which is 0.02 of the width.
  const float radius = brush->BrushSize();  // in board heights
  EXPECT_TRUE(Painted(*picture, spot));
  EXPECT_TRUE(Painted(*picture, spot + glm::vec2(0.0f, radius * 0.6f)));
  EXPECT_FALSE(Painted(*picture, spot + glm::vec2(0.0f, radius * 1.5f)));
  EXPECT_FALSE(Painted(*picture, spot + glm::vec2(radius * 1.5f * 800.0f / 1200.0f, 0.0f))) << "round, not wide";
}

TEST_F(SketchTest, PointsOffTheBoardAreClampedToItsEdgeWithTheCursor) {
  // Each axis is clamped on its own: x falls from 1.6 to 1 while y keeps its 0.25. The call also
  // moves the cursor, so it is more than a conversion.
  const glm::vec2 uv = brush->CalculteUV(At({1.6f, 0.25f}));
  EXPECT_FLOAT_EQ(uv.x, 1.0f);
  EXPECT_NEAR(uv.y, 0.25f, 1e-4f);
  auto* cursor = brush->handler->gameObject()->GetComponent<engine::ui::RectTransform>();
  // The cursor's position counts from the middle of the board, so 600 is half of the 1200 units of
  // width.
  EXPECT_NEAR(cursor->anchoredPosition().x, 600.0f, 0.01f) << "the cursor stays on the right edge";
  EXPECT_EQ(brush->CalculteUV(At({-3.0f, -3.0f})), glm::vec2(0.0f));
}

TEST_F(SketchTest, TheWheelSizesTheBrushThroughTheSliderAndStopsAtItsEnds) {
  auto* size = panel->main->GetComponentInChildren<SketchBoard::SizeSlider>();
  ASSERT_TRUE(size);
  EXPECT_FLOAT_EQ(brush->BrushSize(), size->minValue) << "the size starts at the slider's small end";
  MoveTo(At({0.5f, 0.5f}));
  // Two units of wheel move the slider by 0.08, so 0.04 for each, and the brush size follows in
  // proportion between the slider's minValue and maxValue.
  engine::Input::Scroll(-2.0f);  // down: larger
  Step();
  EXPECT_NEAR(size->slider->value(), 0.08f, 1e-4f);
  EXPECT_NEAR(brush->BrushSize(), size->minValue + (size->maxValue - size->minValue) * 0.08f, 1e-5f);
  // In total 400 units, sixteen times the slider's whole range, so the value has to be held at 1.
  for (int i = 0; i < 40; ++i) {
    engine::Input::Scroll(-10.0f);
    Step();
  }
  EXPECT_FLOAT_EQ(size->slider->value(), 1.0f);
  EXPECT_FLOAT_EQ(brush->BrushSize(), size->maxValue);
  engine::Input::Scroll(1000.0f);  // up, far past the end: the smallest brush, no less
  Step();
  EXPECT_FLOAT_EQ(brush->BrushSize(), size->minValue);
  // The cursor's scale follows the brush size, so it still has to match after the jump to the
  // small end.
  EXPECT_FLOAT_EQ(brush->handler->localScale().x, 8.0f * size->minValue);
}

TEST_F(SketchTest, APaletteButtonGivesTheBrushItsColour) {
  auto* palette = panel->main->GetComponentInChildren<SketchBoard::ColorOption>();
  ASSERT_TRUE(palette && palette->colorList.size() > 2);
  std::vector<engine::ui::Button*> swatches;
  // The buttons are children in the same order as colorList, so an index stands for the same
  // colour in both.
  for (engine::Transform* child : palette->colorButtonParent->children())
    swatches.push_back(child->gameObject()->GetComponent<engine::ui::Button>());
  ASSERT_EQ(swatches.size(), palette->colorList.size());
  swatches[1]->Press();
  EXPECT_EQ(brush->brushCol, palette->colorList[1]);
  Press(At({0.2f, 0.2f}));
  Release();
  auto picture = board->GetTexture2D();
  // The press at (0.2, 0.2) lands in column 240 and, counted from the top, row 640, hence the 0.8
  // for the height.
  const engine::Color c = picture->GetPixel(static_cast<int>(0.2f * 1200), static_cast<int>(0.8f * 800));
  EXPECT_NEAR(c.r, palette->colorList[1].r, 0.02f);
  EXPECT_NEAR(c.g, palette->colorList[1].g, 0.02f);
}

TEST_F(SketchTest, ConfirmAndCancelEachCallOnlyTheirOwnCallbackOnce) {
  Press(At({0.5f, 0.5f}));
  Release();
  EXPECT_TRUE(panel->ConfirmButton->interactable()) << "the board is ready";
  panel->ConfirmButton->Press();
  ASSERT_EQ(confirmed.size(), 1u);
  ASSERT_TRUE(confirmed[0]);
  EXPECT_TRUE(Painted(*confirmed[0], {0.5f, 0.5f})) << "the drawn picture is handed over";
  EXPECT_FALSE(panel->IsOpen());
  // The panel is closed and its callbacks are gone, so neither a second confirm nor a late cancel
  // may reach the caller.
  panel->ConfirmButton->Press();
  panel->CancelButton->Press();
  EXPECT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(cancelled, 0) << "callbacks are cleared before they run";

  // The callbacks last for one opening only, so they are passed in again.
  panel->OpenForDrawing([this](std::shared_ptr<engine::Texture> t) { confirmed.push_back(std::move(t)); },
                        [this] { ++cancelled; });
  auto fresh = board->GetTexture2D();
  EXPECT_FALSE(Painted(*fresh, {0.5f, 0.5f})) << "opening clears the board";
  panel->CancelButton->Press();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed.size(), 1u);
  EXPECT_FALSE(panel->IsOpen());
}

// A board missing its image or its shader logs why and stays unready: nothing
// draws, nothing is read, and the panel's confirm hands over no picture.
TEST_F(SketchTest, ABoardWithoutItsPartsSaysSoAndDrawsNothing) {
  // Capturing starts before the board is added, because the first message is logged during
  // AddComponent itself.
  testsupport::LogCapture log;
  engine::GameObject* bare = engine::GameObject::Create("Bare", &board->transform());
  engine::ui::EnsureRect(bare);
  auto* lonely = bare->AddComponent<DrawBoard>();
  EXPECT_TRUE(log.Contains("[DrawBoard] Missing RectTransform or RawImage."));
  EXPECT_FALSE(lonely->IsReady());
  EXPECT_EQ(lonely->GetTexture2D(), nullptr);
  // Drawing and clearing must simply return on an unready board, which has no texture to work on.
  lonely->RenderToMatTex(*brush, {0.5f, 0.5f});
  lonely->Clear();

  engine::GameObject* odd = engine::GameObject::Create("Odd", &board->transform());
  engine::ui::EnsureRect(odd);
  odd->AddComponent<engine::ui::RawImage>();
  // The shader is looked up on activation, so the board stays inactive until the unknown name is
  // set.
  odd->SetActive(false);
  auto* unshaded = odd->AddComponent<DrawBoard>();
  unshaded->brushShader = "Unlit/NoSuchBrush";
  odd->SetActive(true);
  EXPECT_TRUE(log.Contains("[DrawBoard] Failed to resolve shader 'Unlit/BrushEffect'."));
  EXPECT_FALSE(unshaded->IsReady());

  panel->drawBroad = nullptr;
  panel->OpenForDrawing([this](std::shared_ptr<engine::Texture> t) { confirmed.push_back(std::move(t)); }, {});
  EXPECT_FALSE(panel->ConfirmButton->interactable());
  // Called directly because the button can't be pressed without a board. The confirm callback
  // still runs, once and with null, so whoever opens the panel has to handle a null picture.
  panel->GetTexture();
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0], nullptr);
}

}  // namespace
