// The authored script "Lua/GameEvents" of the game's own assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "cards/config/ConfigLoader.h"
#include "engine/Resources.h"
#include "events/EventsTestSupport.h"
#include "events/gameevent/EventEffectBridge.h"
#include "support/LogCapture.h"

namespace eventtests {
namespace {

// Runs the authored script against the game's own assets and card configuration, with a run that
// is already registered when the manager displays its first event.
class AuthoredEventsTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    // The base SetUp has chosen the test content, so the root is switched first and the
    // configuration then cleared and loaded again. Loading before the switch would read from the
    // test content.
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::ConfigLoader::LoadSkillConfig();
    Game::Cards::ConfigLoader::LoadCardConfig();
    UseScript("GameEvents");
    // Dealt after the card configuration is loaded, so the cards are created under the authored
    // values.
    run.Deal({CardType::PeaShooter, CardType::Sunflower, CardType::Repeater, CardType::BloodForBlood,
              CardType::SunSlash});
  }
  // A member and not a local, so it is registered for the whole of each test.
  SmallRun run;
};

TEST_F(AuthoredEventsTest, TheScriptHoldsAtLeastTwentyEventsThatUseEveryOperation) {
  const auto ids = GameEventMgr::GetAllLuaEventIds();
  EXPECT_GE(ids.size(), 20u);
  EXPECT_NE(std::find(ids.begin(), ids.end(), "graffiti_commission"), ids.end());
  const std::string text = *engine::Resources::TryLoadText("Lua/GameEvents");
  // This is a plain search in the script's text, so an operation counts as used only when it is
  // spelled with the Bridge prefix and an opening bracket directly after its name.
  for (const auto& name : Game::GameEvent::EventEffectBridge::OperationNames())
    EXPECT_NE(text.find("Bridge." + name + "("), std::string::npos) << name << " is used by no event";
}

TEST_F(AuthoredEventsTest, EveryEventShowsAndEveryOptionRunsWithoutAScriptError) {
  testsupport::LogCapture log;
  int options = 0;
  for (const auto& id : GameEventMgr::GetAllLuaEventIds()) {
    ASSERT_TRUE(manager->DebugDisplayEventById(id, 1)) << id;
    // A copy, because the displays below add to shown and would leave a reference dangling.
    const LuaGameEventData first = panel.Last();
    EXPECT_FALSE(first.EventTitle.empty()) << id;
    EXPECT_FALSE(first.EventDescription.empty()) << id;
    EXPECT_FALSE(first.Options.empty()) << id;
    for (const auto& option : first.Options) {
      // The purse is filled again for each option of the first page, so that what one option cost
      // does not make the next one refuse.
      run.money = 500;
      run.health = 30;
      run.baseMaxHealth = 40;
      ASSERT_TRUE(manager->DebugDisplayEventById(id, 1));
      // The result is ignored because a first-page option may rightly refuse. Script errors are
      // caught by the log check at the end.
      Press(option.OptionId);
      ++options;
      // The second page is copied too, and the range loop keeps that temporary alive while its
      // body displays further pages.
      if (manager->LastLuaOptionRequestedRefresh())
        for (const auto& next : LuaGameEventData(panel.Last()).Options) {
          // Pressing a second-page option may leave the page, so the way to it is repeated for
          // each one. The option must therefore ask for a refresh on the repeat as well.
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

// Shown without its condition to a player with nothing to pay, every event
// still offers two to four options of which one can be taken.
TEST_F(AuthoredEventsTest, EveryEventOffersAWayOnToAPlayerWhoCannotPay) {
  struct Purse {
    int money, health, baseMaxHealth;
  };
  // The purses are in turn empty of everything, healthy without money, rich with one point of
  // health, and low on all three.
  const Purse purses[] = {{0, 1, 1}, {0, 30, 40}, {500, 1, 40}, {5, 2, 3}};
  for (const auto& id : GameEventMgr::GetAllLuaEventIds())
    for (const Purse& purse : purses) {
      // The fields are written directly because SetHealth would clamp by the old maximum: going
      // from the first purse to the second, health 30 would be cut to 1 while the base is still 1.
      run.money = purse.money;
      run.health = purse.health;
      run.baseMaxHealth = purse.baseMaxHealth;
      ASSERT_TRUE(manager->DebugDisplayEventById(id, 1)) << id;
      const auto& options = panel.Last().Options;
      EXPECT_GE(options.size(), 2u) << id;
      EXPECT_LE(options.size(), 4u) << id;
      EXPECT_TRUE(std::any_of(options.begin(), options.end(), [](const auto& o) { return o.IsEnabled; }))
          << id << " with " << purse.money << " money and " << purse.health << "/" << purse.baseMaxHealth << " health";
      panel.ClosePanel();
    }
}

// An option that changes money, health or maximum health at once says by how
// much in its text, so the player sees the price before picking.
TEST_F(AuthoredEventsTest, EveryPriceAndRewardPaidAtOnceIsInTheOptionText) {
  struct Amounts {
    int money, health, maxHealth;
  };
  auto now = [&] { return Amounts{run.money, run.health, run.baseMaxHealth}; };
  // Compares the run before and after an option and looks for the size of each change in the
  // label. Going from 500 to 450 money needs 50 in the text; the sign is not checked, and neither
  // is the word beside the number.
  auto check = [&](const std::string& where, const std::string& text, const Amounts& before) {
    const Amounts after = now();
    const std::pair<const char*, int> changes[] = {{"money", after.money - before.money},
                                                   {"health", after.health - before.health},
                                                   {"maximum health", after.maxHealth - before.maxHealth}};
    for (const auto& [what, change] : changes)
      if (change != 0) {
        EXPECT_NE(text.find(std::to_string(std::abs(change))), std::string::npos)
            << where << " changes " << what << " by " << change << " but says \"" << text << '"';
      }
  };
  // Health starts below its maximum because SetHealth cuts a gain at the cap: with no multiplier,
  // a gain of 15 from 30 of 40 would show as 10, and the label would be searched for the wrong
  // number.
  auto reset = [&] {
    run.money = 500;
    run.health = 30;
    run.baseMaxHealth = 40;
  };
  int checked = 0;
  for (const auto& id : GameEventMgr::GetAllLuaEventIds()) {
    ASSERT_TRUE(manager->DebugDisplayEventById(id, 1)) << id;
    const LuaGameEventData first = panel.Last();
    for (const auto& option : first.Options) {
      reset();
      ASSERT_TRUE(manager->DebugDisplayEventById(id, 1));
      const Amounts before = now();
      Press(option.OptionId);
      check(id + "/" + option.OptionId, option.OptionDescription, before);
      ++checked;
      if (!manager->LastLuaOptionRequestedRefresh()) continue;
      for (const auto& next : LuaGameEventData(panel.Last()).Options) {
        reset();
        ASSERT_TRUE(manager->DebugDisplayEventById(id, 1));
        Press(option.OptionId);
        // Measured after the first option, so its price is not charged to the second. If money
        // goes from 500 to 450 and then to 430, the second label has to say 20.
        const Amounts between = now();
        Press(next.OptionId);
        check(id + "/" + option.OptionId + "/" + next.OptionId, next.OptionDescription, between);
      }
    }
  }
  EXPECT_GT(checked, 40);
}

TEST_F(AuthoredEventsTest, TheRandomPoolShowsEachEligibleEventOnceOnAMap) {
  std::set<std::string> seen;
  // The request that finds the pool empty returns false and ends the loop. A repeated event stops
  // the test at once.
  while (manager->TryDisplayRandomEventFromLua(4)) {
    ASSERT_TRUE(seen.insert(panel.Last().EventId).second) << panel.Last().EventId << " shown twice";
  }
  // Lower than the twenty events the script must hold, because conditions may rule some out for
  // this run.
  EXPECT_GE(seen.size(), 18u);
}

}  // namespace
}  // namespace eventtests
