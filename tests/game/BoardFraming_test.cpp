// The battle board as the player's views frame it, in numbers, for a lawn, a
// pool, a night and the boss's battle: the ground's picture lies under every
// cell, its water where the cells are water; every view shows every cell with
// the card on it at 4:3 and 16:9; the views a player switches between differ;
// and a card's numbers stand tall enough to read at 1280 x 720. Headless: the
// projections need no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleCameras.h"
#include "battle/BattleGround.h"
#include "battle/BattleManager.h"
#include "battle/EnvironmentMgr.h"
#include "battle/grid/GridManager.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/view/CardView.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardFactory;
using Game::Cards::CardType;

// One parameter set of the suite: the name selects the battle and also ends up in the test's name,
// and the rows are what the built grid must have. Each test starts that battle, then measures it
// by arithmetic alone: a probe camera takes over the pose of a named view, and cell or text
// positions are projected through it and compared in pixels. Screen size is global input state
// that the tests change freely, so the fixture saves it at the start and restores it at the end.
struct Battle {
  const char* name;
  int rows;
};

// A card's footprint on its cell, as the pointer finds it.
const glm::vec3 kCardHalf{0.55f, 0.0f, 0.75f};
// Two 16:9 sizes around one of 4:3, the narrower shape, where the sides of the board are the first
// to leave the view.
const std::vector<glm::ivec2> kScreens{{1280, 720}, {800, 600}, {2560, 1440}};
// Every view of the battle that shows the board.
const std::vector<std::string> kViews{"BoardCamera", "HandCamera",    "HandFocusCamera", "BattleCamera",
                                      "EnemyCamera", "ObserveCamera", "DisplayCamera"};

class BoardFraming : public testsupport::EngineTest, public ::testing::WithParamInterface<Battle> {
 protected:
  void TearDown() override {
    // Relies on StartBattle having stored the size; a test that never called it would leave a
    // screen of 0 by 0 to the tests after it.
    engine::Input::SetScreenSize(screen_.x, screen_.y);
    EngineTest::TearDown();
  }
  void StartBattle() {
    screen_ = engine::Input::ScreenSize();
    game::BattleSceneBuilder::SetBattleName(GetParam().name);
    game::GameBootstrap::RegisterAll();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    grid_ = battle::GridManager::Instance();
    ASSERT_TRUE(grid_ && battle::BattleManager::Instance());
    ASSERT_EQ(grid_->Length(), GetParam().rows);
    // A camera of its own, so that any view can be measured at once without raising its priority
    // or waiting for a blend.
    probe_ = engine::GameObject::Create("ViewProbe")->AddComponent<engine::Camera>();
  }
  // The probe camera where a view would put the player's eye.
  engine::Camera& LookThrough(const std::string& view) {
    // Copies the view's position, rotation and field of view to the probe. Every call returns the
    // same camera, so a result must be used before the next call. An unknown name is recorded as a
    // failure and leaves the probe where it was.
    engine::VirtualCamera* found = nullptr;
    for (auto* camera : engine::VirtualCamera::All())
      if (camera->gameObject()->name() == view) found = camera;
    EXPECT_TRUE(found) << "no view " << view;
    if (found) {
      probe_->transform().SetPosition(found->transform().position());
      probe_->transform().SetRotation(found->transform().rotation());
      probe_->fieldOfView = found->fieldOfView;
    }
    return *probe_;
  }
  std::vector<battle::CardGrid*> Cells() const {
    std::vector<battle::CardGrid*> cells;
    for (const auto& cell : grid_->grids)
      if (cell) cells.push_back(cell.Get());
    return cells;
  }

  battle::GridManager* grid_ = nullptr;
  engine::Camera* probe_ = nullptr;
  glm::ivec2 screen_{0};
};

TEST_P(BoardFraming, TheGroundLiesUnderEveryCellWithItsWaterWhereTheCellsAreWater) {
  StartBattle();
  auto* environment = battle::BattleManager::Instance()->environmentMgr;
  ASSERT_TRUE(environment && environment->ground);
  auto* ground = environment->ground->GetComponent<battle::BattleGround>();
  ASSERT_TRUE(ground && ground->Surface);
  auto* renderer = ground->Surface->gameObject()->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->sharedMaterial());
  const std::shared_ptr<engine::Texture> picture = renderer->sharedMaterial()->mainTexture();
  ASSERT_TRUE(picture) << "the ground has its drawing";
  int water = 0;
  for (battle::CardGrid* cell : Cells()) {
    SCOPED_TRACE("cell " + std::to_string(cell->Row) + "," + std::to_string(cell->Col));
    const glm::vec3 centre = cell->transform().position();
    for (const glm::vec3& corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f),
                                    glm::vec3(0.5f, 0, 0.5f)}) {
      // The surface's local space runs from -0.5 to 0.5 along both sides of the picture. The
      // corners are drawn in by 2 percent, to 0.49 from the centre, so that a cell flush with the
      // picture's edge does not fail by rounding.
      const glm::vec3 local = ground->Surface->InverseTransformPoint(centre + corner * 0.98f);
      EXPECT_LE(std::max(std::abs(local.x), std::abs(local.y)), 0.5f) << "the cell stands on the picture";
    }
    // The picture's texel under the cell's centre (the picture's rows run from its top, away from the player).
    const glm::vec3 local = ground->Surface->InverseTransformPoint(centre);
    // Local y grows upwards while the picture's rows grow downwards, hence the flip. On a picture
    // 1000 texels high, a local y of 0.25 reads row 250.
    const engine::Color texel = picture->GetPixel(static_cast<int>((local.x + 0.5f) * picture->width()),
                                                  static_cast<int>((0.5f - local.y) * picture->height()));
    const bool wet = cell->IsWaterEffectEnabled || cell->gridType == Game::Cards::GridType::water;
    water += wet ? 1 : 0;
    // A texel counts as water when its blue is stronger than its green. Comparing with wet checks
    // both ways round, so water under a dry cell fails too.
    EXPECT_EQ(texel.b > texel.g, wet) << (wet ? "water drawn as lawn" : "lawn drawn as water");
  }
  // Only the pool battle has six rows. Without this, a pool whose cells all lost their water would
  // pass as a lawn.
  if (GetParam().rows == 6) {
    EXPECT_GT(water, 0) << "the pool has its water";
  }
}

TEST_P(BoardFraming, EveryViewShowsEveryCellAndItsCardAndTheViewsDiffer) {
  StartBattle();
  for (const glm::ivec2& screen : kScreens) {
    engine::Input::SetScreenSize(screen.x, screen.y);
    for (const std::string& view : kViews) {
      SCOPED_TRACE(view + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
      engine::Camera& camera = LookThrough(view);
      int outside = 0;
      for (battle::CardGrid* cell : Cells())
        for (float sx : {-1.0f, 1.0f})
          for (float sz : {-1.0f, 1.0f}) {
            // The signs pick the four corners of the card, which is larger than its cell: around a
            // cell centred at x = 2 they lie at 1.45 and 2.55.
            const glm::vec3 point = camera.WorldToScreenPoint(cell->transform().position() + kCardHalf * glm::vec3(sx, 0, sz));
            // The depth has to be tested as well, because a point behind the camera can still
            // project to coordinates inside the screen.
            const bool seen = point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
            // The increment runs for every corner out of view, but only the first three are
            // described, so a badly framed view does not flood the log while the total stays
            // exact.
            if (!seen && ++outside <= 3) {
              ADD_FAILURE() << "the card on " << cell->Row << "," << cell->Col << " leaves the view at " << point.x
                            << "," << point.y;
            }
          }
      EXPECT_EQ(outside, 0);
    }
  }
  // Switching views moves the board on the screen: its near left corner by more than 54 pixels.
  engine::Input::SetScreenSize(1280, 720);
  const glm::vec3 nearLeft = grid_->GetGrid(0, 0)->transform().position() + glm::vec3(-0.5f, 0, -0.5f);
  const std::pair<const char*, const char*> switches[] = {
      {"BoardCamera", "HandCamera"}, {"BoardCamera", "BattleCamera"}, {"BoardCamera", "EnemyCamera"}};
  for (const auto& [from, to] : switches) {
    // Both calls move the same probe, so the first point is worked out and kept before the second
    // view is taken. The size was set back to 1280 x 720 above because the limit is in pixels.
    const glm::vec2 before(LookThrough(from).WorldToScreenPoint(nearLeft));
    const glm::vec2 after(LookThrough(to).WorldToScreenPoint(nearLeft));
    EXPECT_GT(glm::distance(before, after), 54.0f) << from << " to " << to;
  }
}

TEST_P(BoardFraming, TheSpareDisplayPairNeverTakesTheView) {
  StartBattle();
  auto* cameras = battle::BattleCameras::Instance();
  ASSERT_TRUE(cameras && cameras->displayCamera);
  ASSERT_TRUE(cameras->displayCamera->cameraFixed && cameras->displayCamera->cameraUnFixed);
  // Tells whether a camera is one of the display pair. The loop below uses it to leave the pair's
  // own priorities alone, so that they compete against views that are all at 0.
  const auto isDisplay = [&](engine::VirtualCamera* camera) {
    return camera == cameras->displayCamera->cameraFixed.Get() || camera == cameras->displayCamera->cameraUnFixed.Get();
  };
  EXPECT_FALSE(isDisplay(engine::VirtualCamera::Live()));
  // Not even when every other view has stepped down.
  for (auto* camera : engine::VirtualCamera::All())
    if (!isDisplay(camera)) camera->priority = 0;
  EXPECT_FALSE(isDisplay(engine::VirtualCamera::Live()));
}

TEST_P(BoardFraming, ACardsNumbersReadAt1280x720InTheOverview) {
  StartBattle();
  engine::Input::SetScreenSize(1280, 720);
  // A card on every row, friends near the player and enemies further on.
  std::vector<Game::Cards::CardDriver*> cards;
  for (int row = 0; row < grid_->Length(); ++row) {
    const bool enemy = row >= 3;
    // Wraps round the grid's width, so the cards stand on a diagonal and a row beyond the last
    // column starts again at column 0.
    const int col = row % grid_->Width();
    // A cell the battle has already filled is left as it is, and its card is not measured.
    if (grid_->GetGrid(row, col)->GetCardDriver()) continue;
    auto* card = CardFactory::CreateCardAtGrid(enemy ? CardType::NormalZombie : CardType::PeaShooter, row, col, enemy,
                                               CardFactory::PlacementType::Normal);
    ASSERT_TRUE(card) << "row " << row;
    cards.push_back(card);
  }
  StepSeconds(1.0f);
  engine::Camera& camera = LookThrough("BoardCamera");
  for (auto* card : cards) {
    auto* view = card->gameObject()->GetComponentInChildren<Game::Cards::CardView>();
    ASSERT_TRUE(view);
    const int row = card->TargetGrid() ? card->TargetGrid()->Row : -1;
    int numbers = 0;
    for (engine::ui::Text* text : {view->SunCostText, view->DefenceText, view->AttackText, view->HealthText}) {
      // A card need not show all four numbers, so missing, hidden and empty texts are passed over;
      // the count after the loop makes sure that at least two were really measured.
      if (!text || !text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
      ++numbers;
      // A digit stands about 0.7 of its font size.
      const engine::Transform& at = text->transform();
      // Half of a digit's height along the text's own up direction, in world units. With a font
      // size of 4 and a scale of 0.5 it is 0.7, so the digit spans 1.4. Following the text's tilt
      // lets the projection shorten it as the player sees it.
      const glm::vec3 half = at.TransformDirection(glm::vec3(0, 1, 0)) * (0.35f * text->fontSize * at.lossyScale().y);
      const float height =
          std::abs(camera.WorldToScreenPoint(at.position() + half).y - camera.WorldToScreenPoint(at.position() - half).y);
      // Row 0 is nearest to the player and has to reach 12 pixels; the rows behind look smaller
      // and need 7.
      EXPECT_GE(height, row == 0 ? 12.0f : 7.0f) << "\"" << text->text() << "\" on row " << row;
    }
    EXPECT_GE(numbers, 2) << "row " << row;
  }
}

// Runs each of the four tests on each battle, 16 in all. GoogleTest wants the names from the
// lambda to be unique and made of letters, digits and underscores, so a new battle's name must fit
// that.
INSTANTIATE_TEST_SUITE_P(Battles, BoardFraming,
                         ::testing::Values(Battle{"tutorial", 5}, Battle{"beach_weak_1", 6}, Battle{"night_weak_1", 5},
                                           Battle{"boss_1", 5}),
                         [](const ::testing::TestParamInfo<Battle>& info) { return std::string(info.param.name); });

}  // namespace
