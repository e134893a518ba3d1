// Where the hand and the heads-up display lie on the screen, in numbers, at the
// window sizes a player may use: every heads-up piece inside the window and off
// the board's cells, and no hand card over a cell, in the board view, in the
// close-up and while a card is picked. Each case also saves the picture
// (layout-<size>-<view>.png) for people to look at. Skipped where no GL 3.3
// context can be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/view/CardView.h"
#include "engine/GameObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardDriver;
using Game::Cards::CardFactory;
using Game::Cards::CardType;

using Quad = std::array<glm::vec2, 4>;

// How far two convex quads run into each other, in pixels (0 when apart): the
// smallest overlap of their shadows over the axes their edges give.
float Overlap(const Quad& a, const Quad& b) {
  // Larger than any overlap on a screen, so the first axis tested replaces it.
  float least = 1e9f;
  // Convex shapes are apart if the normal of some edge separates their shadows. That edge may
  // belong to either quad, so the edges of both are tried.
  for (const Quad* shape : {&a, &b})
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
      // An edge of no length has no direction, and normalising it would give NaN.
      if (glm::length(edge) < 1e-4f) continue;
      const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));
      float aMin = 1e9f, aMax = -1e9f, bMin = 1e9f, bMax = -1e9f;
      for (const glm::vec2& p : a) aMin = std::min(aMin, glm::dot(p, axis)), aMax = std::max(aMax, glm::dot(p, axis));
      for (const glm::vec2& p : b) bMin = std::min(bMin, glm::dot(p, axis)), bMax = std::max(bMax, glm::dot(p, axis));
      // Negative when the shadows are apart. Shadows 0..10 and 8..18 give 10 - 8 = 2; 0..10 and
      // 13..23 give 10 - 13 = -3, which the clamp at the end turns into 0.
      least = std::min(least, std::min(aMax, bMax) - std::max(aMin, bMin));
    }
  return std::max(least, 0.0f);
}

// The flat face of a box collider (its local x and z) as the main camera shows it.
Quad OnScreen(engine::BoxCollider& box) {
  const glm::vec3 h = box.size * 0.5f;
  // The corners go round the face in order, because Overlap takes neighbouring entries, and the
  // last with the first, as edges. With y at 0 they lie in the plane through the middle of the
  // box.
  const std::array<glm::vec3, 4> local{glm::vec3(-h.x, 0, -h.z), glm::vec3(-h.x, 0, h.z), glm::vec3(h.x, 0, h.z),
                                       glm::vec3(h.x, 0, -h.z)};
  Quad quad;
  for (int i = 0; i < 4; ++i)
    quad[i] = glm::vec2(engine::Camera::main()->WorldToScreenPoint(box.transform().TransformPoint(box.center + local[i])));
  return quad;
}

// The world corners are taken as screen pixels directly, with no camera in between, which lets
// them be compared with the collider quads from the overload above.
Quad OnScreen(engine::ui::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return Quad{glm::vec2(corners[0]), glm::vec2(corners[1]), glm::vec2(corners[2]), glm::vec2(corners[3])};
}

// A sprite's quad in the space of `frame`.
Quad InFrame(const engine::SpriteRenderer& sprite, const engine::Transform& frame) {
  const glm::vec2 size = sprite.sprite->WorldSize();
  // The sprite's corner at its low x and y, measured from the pivot. A pivot of (0.5, 0.5) on a 2
  // by 3 sprite gives (-1, -1.5), and low + size is then the opposite corner (1, 1.5).
  const glm::vec2 low = -sprite.sprite->pivot * size;
  const std::array<glm::vec2, 4> local{low, low + glm::vec2(0, size.y), low + size, low + glm::vec2(size.x, 0)};
  Quad quad;
  for (int i = 0; i < 4; ++i)
    quad[i] = glm::vec2(frame.InverseTransformPoint(sprite.transform().TransformPoint(glm::vec3(local[i], 0.0f))));
  return quad;
}

// The test parameter: the size of the offscreen window in pixels, against which the screen edges
// are checked too.
struct WindowSize {
  int width;
  int height;
};

// Used in the picture's file name and as the suffix of the test's name. GoogleTest accepts only
// letters, digits and underscores there, so the separator has to be a plain "x".
std::string Name(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// StartBattle opens the window and brings the battle up, Settle waits until nothing should be
// moving, and the Expect methods then measure the frame as it stands. They project through the
// main camera at the moment of the call, so each change of view needs a Settle before they are
// used.
class HandAndHudLayout : public testsupport::EngineTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  // A pixel of slack for the edges' rounding.
  static constexpr float Slack = 2.0f;

  void TearDown() override {
    if (windowed_) testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  bool StartBattle() {
    // Set before the attempt, so that TearDown also closes up after an opening that failed
    // halfway.
    windowed_ = true;
    if (!testsupport::OpenOffscreenWindow(GetParam().width, GetParam().height)) return false;
    game::GameBootstrap::RegisterAll();
    // Chosen before Start, so that the name is in place by the time "Main" loads.
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    return battle::BattleManager::Instance() && battle::HandManager::Instance() && battle::GridManager::Instance();
  }
  // The first second gives a state switch time to begin its camera blend; asked at once,
  // IsBlending could still say no. The wait for the blend stops after 600 steps, so a blend that
  // never ends shows up as a failed check and not as a hang. Without a brain only the fixed waits
  // apply.
  void Settle() {
    StepSeconds(1.0f);
    auto* brain = engine::Camera::main()->GetComponent<engine::CameraBrain>();
    for (int i = 0; brain && brain->IsBlending() && i < 600; ++i) Step();
    StepSeconds(0.3f);
  }
  // Draws the current state before saving, since stepping alone is not relied on to render. An
  // empty result from Save fails the test, but the layout checks after it still run.
  void Shoot(const std::string& view) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save("layout-" + Name(GetParam()) + "-" + view).empty());
  }
  // The cells as quads in pixels. Null and inactive cells and those without a box collider are
  // left out. The result holds only for the present camera, so every check gathers it anew.
  static std::vector<Quad> Cells() {
    std::vector<Quad> cells;
    for (const auto& cell : battle::GridManager::Instance()->grids)
      if (cell && cell->gameObject()->activeInHierarchy())
        if (auto* box = cell->GetComponent<engine::BoxCollider>()) cells.push_back(OnScreen(*box));
    return cells;
  }
  static float DeepestOverCells(const Quad& quad, const std::vector<Quad>& cells) {
    float deepest = 0.0f;
    // The deepest single overlap counts, not the sum: a quad reaching 1.5 pixels into each of two
    // cells gives 1.5 and stays within Slack.
    for (const Quad& cell : cells) deepest = std::max(deepest, Overlap(quad, cell));
    return deepest;
  }
  // Every hand card inside the window and over no cell.
  void ExpectHandClearOfTheBoard(const std::string& view) {
    const auto cells = Cells();
    // With no cells DeepestOverCells returns 0 and every card would pass, so an empty board has to
    // stop the check here.
    ASSERT_FALSE(cells.empty());
    const glm::vec2 screen(GetParam().width, GetParam().height);
    const auto cards = battle::HandManager::Instance()->GetCardDrivers();
    ExpectOverlappingCardsApartInDepth(cards, view);
    for (CardDriver* card : cards) {
      auto* box = card->GetComponent<engine::BoxCollider>();
      ASSERT_TRUE(box);
      // The collider stands for the card's outline, so the picture itself plays no part in the
      // measurement.
      const Quad quad = OnScreen(*box);
      const std::string what = view + ": hand card " + card->GetCard()->ToString();
      ExpectBadgesOnTheFace(*card, what);
      EXPECT_LE(DeepestOverCells(quad, cells), Slack) << what << " lies over a cell";
      for (const glm::vec2& p : quad) {
        EXPECT_TRUE(p.x >= -Slack && p.y >= -Slack && p.x <= screen.x + Slack && p.y <= screen.y + Slack)
            << what << " runs off the screen at " << p.x << "," << p.y;
      }
    }
  }
  // Where two hand cards overlap on the screen one lies clearly in front, further
  // than a badge stands off its face: no badge of the one behind shows through.
  static void ExpectOverlappingCardsApartInDepth(const std::vector<CardDriver*>& cards, const std::string& view) {
    // Depth is measured along the camera's forward direction, not as the distance to the eye. Two
    // cards side by side in a plane facing the camera thus have the same depth, however far apart
    // they are.
    engine::Camera* camera = engine::Camera::main();
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    for (size_t i = 0; i < cards.size(); ++i)
      for (size_t j = i + 1; j < cards.size(); ++j) {
        auto* a = cards[i]->GetComponent<engine::BoxCollider>();
        auto* b = cards[j]->GetComponent<engine::BoxCollider>();
        // Cards that only touch, by up to Slack pixels, may share a depth. Only a real overlap
        // needs one in front.
        if (!a || !b || Overlap(OnScreen(*a), OnScreen(*b)) <= Slack) continue;
        const float depthA = glm::dot(cards[i]->transform().position() - eye, forward);
        const float depthB = glm::dot(cards[j]->transform().position() - eye, forward);
        // The sign does not matter: either card may be the front one, as long as the gap is more
        // than 0.01 world units.
        EXPECT_GT(std::abs(depthA - depthB), 0.01f)
            << view << ": hand cards " << i << " and " << j << " overlap at one depth";
      }
  }
  // Each badge lies on its card's own face, so that where cards overlap no
  // badge hangs over the neighbour.
  static void ExpectBadgesOnTheFace(CardDriver& card, const std::string& what) {
    auto* view = card.gameObject()->GetComponentInChildren<Game::Cards::CardView>();
    ASSERT_TRUE(view && view->cardFront && view->cardFront->sprite) << what;
    // Face and badges are compared in the view's own space, so the card's place, tilt and size in
    // the hand drop out, and the face can be treated as an upright rectangle with a low and a high
    // corner.
    const engine::Transform& frame = view->transform();
    const Quad face = InFrame(*view->cardFront, frame);
    const glm::vec2 low = glm::min(glm::min(face[0], face[1]), glm::min(face[2], face[3]));
    const glm::vec2 high = glm::max(glm::max(face[0], face[1]), glm::max(face[2], face[3]));
    for (engine::SpriteRenderer* badge : {view->UI_SunCost, view->UI_Defence, view->UI_Attack, view->UI_Hp_Slot}) {
      // A badge that is missing, has no sprite or is switched off is not drawn, so it has nothing
      // to keep inside.
      if (!badge || !badge->sprite || !badge->gameObject()->activeInHierarchy()) continue;
      bool inside = true;
      // All four corners must be inside; the 1e-3 allows for rounding in the transform to world
      // space and back.
      for (const glm::vec2& p : InFrame(*badge, frame))
        inside = inside && p.x >= low.x - 1e-3f && p.y >= low.y - 1e-3f && p.x <= high.x + 1e-3f && p.y <= high.y + 1e-3f;
      EXPECT_TRUE(inside) << what << ": " << badge->gameObject()->name() << " reaches past the face";
    }
  }
  // The heads-up pieces a player reads or clicks: inside the window, off the cells
  // and off one another.
  void ExpectHudClearOfTheBoard(const std::string& view) {
    // Looked up by object name, so renaming a piece in the scene breaks this list. The first name
    // not found ends the check, and the pieces after it go unmeasured.
    static const std::vector<std::string> pieces{"Sun",    "EndTurnButton", "DrawPileButton", "DiscardPileButton",
                                                 "Health", "Money",         "Deck",           "Hint",
                                                 "NextTurnEnemyIndicatorUI"};
    const auto cells = Cells();
    const glm::vec2 screen(GetParam().width, GetParam().height);
    std::vector<std::pair<std::string, Quad>> placed;
    for (const std::string& name : pieces) {
      engine::GameObject* object = engine::GameObject::Find(name);
      ASSERT_TRUE(object) << name;
      auto* rect = object->GetComponent<engine::ui::RectTransform>();
      ASSERT_TRUE(rect) << name;
      const Quad quad = OnScreen(*rect);
      const std::string what = view + ": " + name;
      for (const glm::vec2& p : quad)
        EXPECT_TRUE(p.x >= -Slack && p.y >= -Slack && p.x <= screen.x + Slack && p.y <= screen.y + Slack)
            << what << " leaves the screen at " << p.x << "," << p.y;
      EXPECT_LE(DeepestOverCells(quad, cells), Slack) << what << " lies over a cell";
      // Only the pieces placed so far are compared, which covers each pair once. The piece joins
      // the list after this loop, or it would be found lying over itself.
      for (const auto& [other, otherQuad] : placed)
        EXPECT_LE(Overlap(quad, otherQuad), Slack) << what << " lies over " << other;
      placed.emplace_back(name, quad);
    }
  }

 private:
  // Whether StartBattle tried to open a window, and so whether TearDown has one to close.
  bool windowed_ = false;
};

TEST_P(HandAndHudLayout, AFullHandAndTheHudKeepOffTheBoardInEveryView) {
  if (!StartBattle()) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver";
  auto* manager = battle::BattleManager::Instance();
  auto* hand = battle::HandManager::Instance();
  const CardType kinds[] = {CardType::PeaShooter, CardType::SnowPeaShooter, CardType::Repeater, CardType::NutsWall,
                            CardType::BoneShooter, CardType::Thunder,       CardType::ElectronicRepeater};
  // The limit is the hand's own count, which includes the cards already dealt: with 4 in hand, i
  // runs from 0 to 5 and six join. The kinds repeat after the seventh, so the 7 must match the
  // length of the array. The loop ends only because Join raises the count.
  for (int i = 0; hand->GetCurrentCardCount() < 10; ++i) hand->Join(CardFactory::CreateCard(kinds[i % 7]));
  manager->AddSunCount(10);

  manager->GetFSM().SwitchState<battle::StateDefault>(true);
  Settle();
  Shoot("board");
  ExpectHandClearOfTheBoard("board view");
  ExpectHudClearOfTheBoard("board view");

  manager->GetFSM().SwitchState<battle::StateDisplay>(true);
  Settle();
  Shoot("close-up");
  ExpectHandClearOfTheBoard("close-up");
  ExpectHudClearOfTheBoard("close-up");

  CardDriver* picked = hand->GetCardDrivers().front();
  // The click comes while the close-up state is active, and the check below expects that state to
  // stay current with this card as its target.
  picked->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
  Settle();
  // The cast gives null if the click led to another state, and the assertion then stops before a
  // picture of the wrong view is saved.
  auto* display = dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState());
  ASSERT_TRUE(display && display->target.Get() == picked);
  Shoot("picked");
  ExpectHandClearOfTheBoard("a card picked");
  ExpectHudClearOfTheBoard("a card picked");

  // A range mark on a cell with a card lies under the card's face and over the ground.
  battle::CardGrid* cell = battle::GridManager::Instance()->GetGrid(0, 0);
  // Placed only after all the layout checks, so that a card on the board cannot change the views
  // measured above.
  CardDriver* standing = CardFactory::CreateCardAtGrid(CardType::NutsWall, 0, 0, false, CardFactory::PlacementType::Normal);
  ASSERT_TRUE(cell && cell->attackRange && standing);
  StepSeconds(1.0f);
  auto* face = standing->gameObject()->GetComponentInChildren<Game::Cards::CardView>()->cardFront;
  // Heights along world y settle the order: ground below mark, mark below card face.
  const float mark = cell->attackRange->transform().position().y;
  EXPECT_LT(mark, face->transform().position().y) << "the range mark is drawn over the card";
  engine::GameObject* ground = engine::GameObject::Find("Slab");
  ASSERT_TRUE(ground);
  EXPECT_GT(mark, ground->transform().position().y) << "the range mark is under the ground";
}

// Two sizes at 16:9, one at 4:3 and one very wide at 3.2:1 (1280 by 400), so that pieces tied to
// different edges are pushed together in different ways.
INSTANTIATE_TEST_SUITE_P(Windows, HandAndHudLayout,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{800, 600}, WindowSize{1280, 400},
                                           WindowSize{2560, 1440}),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
