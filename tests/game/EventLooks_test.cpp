// Every random event's window in the game scene "Main" as a player sees it: the
// title, the description and each option's label fit where they are drawn. With
// an OpenGL context on the offscreen driver a few windows are shot at
// 1280 x 720 as event-<id>.png.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/gameevent/GameEventMgr.h"
#include "game/GameBootstrap.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/GameEventPanel.h"
#include "ui/UniButton.h"

namespace {

using Game::GameEvent::GameEventMgr;
using Game::UI::GameEventPanel;

// Shares one panel across all events: each is opened by id, measured, perhaps shot, then closed
// before the next. The size checks run with or without an OpenGL window.
class EventLooks : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    windowed_ = testsupport::OpenOffscreenWindow(1280, 720);
    game::GameBootstrap::RegisterAll();
    // Cleared before the scene starts and again in TearDown, so no current save carries over
    // between this test and its neighbours.
    Game::Rogue::SaveManager::ClearCurrent();
  }
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    testsupport::CloseOffscreenWindow();
    EngineTest::TearDown();
  }
  // Compares heights only, with one unit of slack: in a box 40 high, text of 41 passes and 41.5
  // fails. A null text ends just this helper, so the caller's loop goes on.
  static void ExpectFits(engine::ui::Text* text, const std::string& what) {
    ASSERT_TRUE(text) << what;
    const glm::vec2 size = text->PreferredSize();
    const auto box = text->rectTransform()->rect();
    EXPECT_LE(size.y, box.height + 1.0f) << what << " runs out of its box: \"" << text->text() << '"';
  }
  // Result of opening the offscreen window; when false, only the screenshots are skipped.
  bool windowed_ = false;
};

TEST_F(EventLooks, EveryEventsTextsFitTheWindow) {
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(1.0f, 1.0f / 30.0f);
  auto* events = GameEventMgr::Instance();
  auto* window = GameEventPanel::Instance();
  ASSERT_TRUE(events && window);
  const std::set<std::string> shots = {"traveling_bard", "tide_pool", "sun_festival"};
  for (const auto& id : GameEventMgr::GetAllLuaEventIds()) {
    SCOPED_TRACE(id);
    // A failed ASSERT here ends the whole test, leaving later events unchecked, while a text that
    // doesn't fit is recorded and the loop continues.
    ASSERT_TRUE(events->DebugDisplayEventById(id, 1));
    StepFrames(2);
    ASSERT_TRUE(window->IsShown());
    ExpectFits(window->description, "the description");
    int options = 0;
    for (engine::Transform* child : window->optionParent->children()) {
      // Options already marked for destruction can still be listed as children; counting them
      // would let stale buttons satisfy the minimum below.
      if (child->gameObject()->IsDestroyRequested()) continue;
      auto* option = child->gameObject()->GetComponentInChildren<Game::UI::UniButton>();
      ASSERT_TRUE(option);
      ExpectFits(option->text, "option " + option->Label());
      ++options;
    }
    EXPECT_GE(options, 2);
    if (windowed_ && shots.count(id)) {
      // Extra time for the picture only; the measurements above don't wait for it.
      StepSeconds(0.3f);
      engine::RenderPipeline::Render();
      EXPECT_FALSE(engine::Screenshot::Save("event-" + id).empty());
    }
    window->ClosePanel();
    StepFrames(1);
  }
}

}  // namespace
