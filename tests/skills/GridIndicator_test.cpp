/*
 * Draws outlines round lawn cells through BOSSUTILS and checks their geometry, their lifetime and
 * the hover tip they share. The tip sits on the cell's own object and counts the outlines that use
 * it; hovering sends its message to the description window, for which a recorder stands in. After
 * an outline is destroyed or a cell is moved, a Step runs before the result is read.
 */
#include "skills/GridIndicator.h"

#include "cards/describe/IDescriber.h"
#include "cards/view/Indicator.h"
#include "engine/render/LineRenderer.h"
#include "framework/Service.h"
#include "skills/BOSSUTILS.h"
#include "skills/GridIndicatorHoverTip.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::BOSSUTILS;
using Game::Cards::Skill::GridIndicator;
using Game::Cards::Skill::GridIndicatorHoverTip;

// Stands in for both the describer service and the window it hands out, recording texts, hides and
// the transform followed. The remaining methods do nothing or return null.
class RecordingWindow : public Game::UI::IDescriptionWindow, public Game::UI::IDescriber {
 public:
  std::vector<std::string> shown;
  int hides = 0;
  bool open = false;
  engine::Transform* followed = nullptr;
  void Show(const std::vector<Game::UI::DescriberMessage>*) override {}
  void Show(const Game::UI::DescriberMessage& message) override {
    shown.push_back(message.Content);
    open = true;
  }
  void SetPos(engine::Transform* target, const glm::vec3&) override { followed = target; }
  void Hide() override {
    ++hides;
    open = false;
  }
  void SetScale(float) override {}
  // Hide leaves the followed target in place, so being open has to be checked as well.
  bool IsShowingFor(const engine::Transform* target) const override { return open && followed == target; }
  engine::GameObject* WindowObject() override { return nullptr; }
  IDescriptionWindow* MainWindow() override { return this; }
  IDescriptionWindow* TryGetMainWindow() override { return this; }
  IDescriptionWindow* CreateDescriptionWindow() override { return nullptr; }
  Game::UI::ICardPreviewWindow* CreateDescriptionWindowForCrd() override { return nullptr; }
};

class GridIndicatorTest : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    Indicator::RegisterTemplate();
  }
  // Looks on the cell's object, not the outline's, and returns every tip, so that a duplicate
  // would show up in the size.
  std::vector<GridIndicatorHoverTip*> Tips(battle::CardGrid* cell) {
    return cell->gameObject()->GetComponents<GridIndicatorHoverTip>();
  }
  RecordingWindow window;
  // Holds the address of the window above; members are destroyed in reverse order, so this one
  // goes first.
  Quillmoor::ScopedService<Game::UI::IDescriber> windowService_{&window};
};

TEST_F(GridIndicatorTest, OutlinesOfOneCellShareOneTipShowingTheNewerText) {
  battle::CardGrid* cell = Cell(2, 1);
  GridIndicator* first = BOSSUTILS::ShowGridDottedLine(cell, "first", engine::Colors::white);
  GridIndicator* second = BOSSUTILS::ShowGridDottedLine(cell, "second", engine::Colors::white);
  ASSERT_TRUE(first && second);
  Step();
  ASSERT_EQ(Tips(cell).size(), 1u);
  GridIndicatorHoverTip* tip = Tips(cell).front();
  EXPECT_EQ(tip->sourceCount, 2);
  ASSERT_TRUE(tip->message);
  EXPECT_EQ(tip->message->Content, "second");
  // Called directly in place of a real pointer; it opens the window, which must stay open until
  // the last outline is gone.
  tip->OnMouseEnter();
  EXPECT_EQ(window.shown, (std::vector<std::string>{"second"}));

  engine::Destroy(first->gameObject());
  Step();
  ASSERT_EQ(Tips(cell).size(), 1u) << "one outline still uses the tip";
  EXPECT_EQ(Tips(cell).front()->sourceCount, 1);
  EXPECT_TRUE(window.open);

  engine::Destroy(second->gameObject());
  Step();
  EXPECT_TRUE(Tips(cell).empty());
  EXPECT_FALSE(window.open) << "the open window is hidden with the last outline";
}

TEST_F(GridIndicatorTest, TheOutlineIsInsetFromTheCellAndFollowsIt) {
  battle::CardGrid* cell = Cell(3, 2);
  GridIndicator* outline = BOSSUTILS::ShowGridDottedLine(cell, "text", engine::Colors::white);
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->gameObject()->name(), "BossDashedGrid");
  EXPECT_NE(engine::GameObject::Find("Indicator(Clone)"), nullptr);
  const glm::vec3 centre = cell->transform().position();
  // Half a unit cell less 8% of it, 0.01 above the cell.
  const float a = 0.5f - 0.5f * GridIndicator::InsetRatio;
  // With a ratio of 0.08, a is 0.5 - 0.04 = 0.46, so corner 0 lies at -0.46 in x and +0.46 in z
  // from the centre.
  const glm::vec3 expected0 = centre + glm::vec3(-a, GridIndicator::HeightOffset, a);
  EXPECT_NEAR(glm::distance(outline->corners[0]->position(), expected0), 0.0f, 1e-4f);
  ASSERT_TRUE(outline->indicators[0] && outline->indicators[0]->lineRenderer());
  const auto& points = outline->indicators[0]->lineRenderer()->positions;
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(glm::distance(points[1], outline->corners[1]->position()), 0.0f, 1e-4f);

  // The cell alone is moved; the outline has to pick up the shift by itself in the next Step.
  cell->transform().SetPosition(centre + glm::vec3(0.0f, 0.0f, 1.0f));
  Step();
  EXPECT_NEAR(glm::distance(outline->corners[0]->position(), expected0 + glm::vec3(0, 0, 1)), 0.0f, 1e-4f);

  EXPECT_EQ(BOSSUTILS::ShowGridDottedLine(nullptr, "text", engine::Colors::white), nullptr);
  engine::Destroy(outline->gameObject());
  Step();
  EXPECT_EQ(engine::GameObject::Find("Indicator(Clone)"), nullptr) << "the lines are released with the outline";
}

}  // namespace
}  // namespace skilltests
