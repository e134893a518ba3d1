// The authored script "Lua/GameEvents" of the game's own assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "cards/config/ConfigLoader.h"
#include "engine/Resources.h"
#include "events/EventsTestSupport.h"
#include "events/gameevent/EventEffectBridge.h"
#include "support/LogCapture.h"

namespace eventtests {
namespace {

class AuthoredEventsTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::ConfigLoader::LoadSkillConfig();
    Game::Cards::ConfigLoader::LoadCardConfig();
    UseScript("GameEvents");
    run.Deal({CardType::PeaShooter, CardType::Sunflower, CardType::Repeater, CardType::BloodForBlood,
              CardType::SunSlash});
  }
  SmallRun run;
};

TEST_F(AuthoredEventsTest, TheScriptHoldsAtLeastEightEventsThatUseEveryOperation) {
  const auto ids = GameEventMgr::GetAllLuaEventIds();
  EXPECT_GE(ids.size(), 8u);
  EXPECT_NE(std::find(ids.begin(), ids.end(), "graffiti_commission"), ids.end());
  const std::string text = *engine::Resources::TryLoadText("Lua/GameEvents");
  for (const auto& name : Game::GameEvent::EventEffectBridge::OperationNames())
    EXPECT_NE(text.find("Bridge." + name + "("), std::string::npos) << name << " is used by no event";
}

TEST_F(AuthoredEventsTest, EveryEventShowsAndEveryOptionRunsWithoutAScriptError) {
  testsupport::LogCapture log;
  int options = 0;
  for (const auto& id : GameEventMgr::GetAllLuaEventIds()) {
    ASSERT_TRUE(manager->DebugDisplayEventById(id, 1)) << id;
    const LuaGameEventData first = panel.Last();
    EXPECT_FALSE(first.EventTitle.empty()) << id;
    EXPECT_FALSE(first.EventDescription.empty()) << id;
    EXPECT_FALSE(first.Options.empty()) << id;
    for (const auto& option : first.Options) {
      run.money = 500;
      run.health = 30;
      run.baseMaxHealth = 40;
      ASSERT_TRUE(manager->DebugDisplayEventById(id, 1));
      Press(option.OptionId);
      ++options;
      if (manager->LastLuaOptionRequestedRefresh())
        for (const auto& next : LuaGameEventData(panel.Last()).Options) {
          ASSERT_TRUE(manager->DebugDisplayEventById(id, 1));
          Press(option.OptionId);
          ASSERT_TRUE(manager->LastLuaOptionRequestedRefresh());
          EXPECT_TRUE(Press(next.OptionId)) << id << "/" << option.OptionId << "/" << next.OptionId;
          ++options;
        }
    }
  }
  EXPECT_GT(options, 20);
  for (const auto& [level, line] : log.Lines())
    EXPECT_EQ(line.find("[GameEventMgr]"), std::string::npos) << line;
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(AuthoredEventsTest, TheRandomPoolShowsEachEligibleEventOnceOnAMap) {
  std::set<std::string> seen;
  while (manager->TryDisplayRandomEventFromLua(4)) {
    ASSERT_TRUE(seen.insert(panel.Last().EventId).second) << panel.Last().EventId << " shown twice";
  }
  EXPECT_GE(seen.size(), 8u);
}

}  // namespace
}  // namespace eventtests
