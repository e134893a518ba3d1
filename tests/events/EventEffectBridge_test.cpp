/*
 * Calls the EventEffectBridge operations the way an event script does, as Lua text, and checks the
 * returned values, the changes to a small run and the logged messages. The fixture loads a script
 * and displays an event first, then each test sends its calls through Lua(). Most tests are tables
 * of calls with the expected outcome. They separate three kinds of failure: a refusal returned as
 * false, a logged message with the script running on, and an argument error that ends the script's
 * call.
 */
#include "events/gameevent/EventEffectBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "cards/CardData.h"
#include "events/EventsTestSupport.h"
#include "support/LogCapture.h"

namespace eventtests {
namespace {

using Game::GameEvent::EventEffectBridge;

// SetUp loads the pool script and displays event alpha before the test body. If the event cannot
// be displayed, the fatal assert makes GoogleTest skip the body, so no call runs against a
// half-built state.
class BridgeTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    UseScript("pool");
    ASSERT_TRUE(manager->DebugDisplayEventById("alpha", 0));
  }
  int Count(CardType type) const {
    int n = 0;
    for (const auto& data : run.inventory.CardList) n += data && data->CardType == type ? 1 : 0;
    return n;
  }
  // GoogleTest builds a new fixture object per test, so money, health and deck never carry over
  // from one test to the next.
  SmallRun run;
};

TEST_F(BridgeTest, TheScriptSeesAllThirtyOneOperations) {
  // Pins the size of the list, so adding or removing an operation means changing this number. The
  // loop then checks that every listed name is a function on the script's side, not nil.
  EXPECT_EQ(EventEffectBridge::OperationNames().size(), 31u);
  for (const auto& name : EventEffectBridge::OperationNames()) {
    auto kind = Lua("return type(EventEffectBridge." + name + ")");
    EXPECT_EQ(kind.values.at(0).text, "function") << name;
  }
}

// Each operation called from the script against a small run (money 100,
// health 30 of 40), with what it returns and what it changed.
TEST_F(BridgeTest, EachOperationReturnsAndChangesWhatItSays) {
  struct Case {
    const char* call;
    std::optional<bool> returns;  // none: the operation returns nothing
    // Looks at the run after the call. It is empty where the returned value is all there is to
    // test.
    std::function<void(const SmallRun&)> check;
    // Becomes the global maximum-health multiplier for the row.
    int multiplier = 1;
  };
  // A loss of health must leave some: from 30, losing 29 leaves 1, while losing 30 returns false
  // and changes nothing. Money may reach 0, so 100 of 100 is accepted and 101 refused. Lowering
  // the maximum pulls health down with it: 40 - 15 = 25 turns health 30 into 25. With multiplier
  // 2, half of 79 rounded up is 40, the whole base, yet the base stops at 1 and the maximum at 2.
  // Numbers can stand for names: item 12 is Cola, card 6 is PeaShooter.
  const Case cases[] = {
      {"SpendMoney(0)", true, [](const SmallRun& r) { EXPECT_EQ(r.money, 100); EXPECT_EQ(r.notices, 0); }},
      {"SpendMoney(30)", true, [](const SmallRun& r) { EXPECT_EQ(r.money, 70); }},
      {"SpendMoney(101)", false, [](const SmallRun& r) { EXPECT_EQ(r.money, 100); }},
      {"TryCostMoney(100)", true, [](const SmallRun& r) { EXPECT_EQ(r.money, 0); }},
      {"LoseHp(-5)", true, [](const SmallRun& r) { EXPECT_EQ(r.health, 30); EXPECT_EQ(r.notices, 0); }},
      {"LoseHp(30)", false, [](const SmallRun& r) { EXPECT_EQ(r.health, 30); }},
      {"TryLoseHp(29)", true, [](const SmallRun& r) { EXPECT_EQ(r.health, 1); }},
      {"LoseMaxHp(40)", false, [](const SmallRun& r) { EXPECT_EQ(r.baseMaxHealth, 40); }},
      {"LoseMaxHp(0)", true, [](const SmallRun& r) { EXPECT_EQ(r.baseMaxHealth, 40); }},
      {"LoseMaxHp(15)", true, [](const SmallRun& r) { EXPECT_EQ(r.baseMaxHealth, 25); EXPECT_EQ(r.health, 25); }},
      {"TryLoseMaxHp(39)", true, [](const SmallRun& r) { EXPECT_EQ(r.MaxHealth(), 1); EXPECT_EQ(r.health, 1); }},
      // Under a multiplier of 2 (maximum 80) the loss is taken from the base,
      // rounded up: 5 takes 3 from the base, the maximum drops to 74.
      {"LoseMaxHp(5)", true, [](const SmallRun& r) { EXPECT_EQ(r.baseMaxHealth, 37); EXPECT_EQ(r.MaxHealth(), 74); }, 2},
      {"LoseMaxHp(79)", true, [](const SmallRun& r) { EXPECT_EQ(r.MaxHealth(), 2); }, 2},
      {"LoseMaxHp(80)", false, [](const SmallRun& r) { EXPECT_EQ(r.MaxHealth(), 80); }, 2},
      {"GainMoney(25)", std::nullopt, [](const SmallRun& r) { EXPECT_EQ(r.money, 125); }},
      {"GainMoney(-3)", std::nullopt, [](const SmallRun& r) { EXPECT_EQ(r.money, 100); }},
      {"GainItem('Cola')", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.items, std::vector<ItemType>{ItemType::Cola}); }},
      {"AddItem(12)", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.items, std::vector<ItemType>{ItemType::Cola}); }},
      {"GainRandomItem({'Wire'})", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.items, std::vector<ItemType>{ItemType::Wire}); }},
      {"AddItemRandom({'Pill', 'Pill'})", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.items, std::vector<ItemType>{ItemType::Pill}); }},
      {"GainCard('PeaShooter')", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.inventory.CardList.size(), 1u); }},
      {"AddCard(6)", std::nullopt, [](const SmallRun& r) {
         // The size assert leaves the lambda when it fails, so the index after it is never out of
         // range. The loop itself goes on with the next row.
         ASSERT_EQ(r.inventory.CardList.size(), 1u);
         EXPECT_EQ(r.inventory.CardList[0]->CardType, CardType::PeaShooter);
       }},
      {"GainCards('Repeater', 3)", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.inventory.CardList.size(), 3u); }},
      {"AddCards('Repeater', 0)", std::nullopt, [](const SmallRun& r) { EXPECT_TRUE(r.inventory.CardList.empty()); }},
      {"GainRandomCard({'Wither'})", std::nullopt, [](const SmallRun& r) {
         ASSERT_EQ(r.inventory.CardList.size(), 1u);
         EXPECT_EQ(r.inventory.CardList[0]->CardType, CardType::Wither);
       }},
      {"AddCardRandom({'BloodForBlood'})", std::nullopt,
       [](const SmallRun& r) { EXPECT_EQ(r.inventory.CardList.size(), 1u); }},
      {"IsMobilePlatform()", false, [](const SmallRun&) {}},
      {"OpenScene(8)", false, [](const SmallRun&) {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.call);
    // The rows share one run, so the fields they check are put back first. Without this,
    // SpendMoney(30) would leave 70 for the row after it.
    run.money = 100;
    run.health = 30;
    run.baseMaxHealth = 40;
    run.notices = 0;
    run.items.clear();
    run.inventory.CardList.clear();
    // This value is global, not part of the run. The last row uses the default 1, so a completed
    // loop leaves it at 1.
    Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier = row.multiplier;
    // A call that returns nothing is wrapped in select('#', ...), which yields how many values the
    // call returned. That way one value comes back for either kind of row, and 0 proves that the
    // operation returned none.
    auto result = Lua(std::string("return ") + (row.returns ? "" : "select('#', ") + "EventEffectBridge." +
                      row.call + (row.returns ? "" : ")"));
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.values.size(), 1u);
    if (row.returns) {
      // The type is checked as well as the value, so nil or 0 cannot pass for false.
      EXPECT_EQ(result.values[0].type, engine::script::LuaType::Boolean);
      EXPECT_EQ(result.values[0].boolean, *row.returns);
    } else {
      EXPECT_EQ(result.values[0].integer, 0) << "returns nothing";
    }
    row.check(run);
  }
  run.items.clear();
  // Asks for the same item twice, first by name and then by its number 12.
  ASSERT_TRUE(Lua("EventEffectBridge.GainItem('Cola') EventEffectBridge.AddItem(12)").ok);
  EXPECT_EQ(run.items, std::vector<ItemType>{ItemType::Cola}) << "an item owned is not given again";
}

TEST_F(BridgeTest, WithoutAPlayerTheTestsFailAndItemsAreRefused) {
  run.present = false;
  testsupport::LogCapture log;
  // An amount of 0 succeeds even without a player, as there is nothing to pay. An amount of 1
  // fails in the three operations that need one.
  auto result = Lua("return EventEffectBridge.SpendMoney(1), EventEffectBridge.LoseHp(1),"
                    " EventEffectBridge.LoseMaxHp(1), EventEffectBridge.SpendMoney(0)");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(result.values[0].boolean);
  EXPECT_FALSE(result.values[1].boolean);
  EXPECT_FALSE(result.values[2].boolean);
  EXPECT_TRUE(result.values[3].boolean);
  // The refusal is a logged message and not a script error, so the Lua call itself still succeeds.
  ASSERT_TRUE(Lua("EventEffectBridge.GainItem('Cola')").ok);
  EXPECT_TRUE(log.Contains("[EventEffectBridge] Player is not initialized."));
  EXPECT_TRUE(run.items.empty());
  // An empty table and nil both count as having no candidates. A value of the wrong type raises an
  // argument error instead, as the next test shows.
  ASSERT_TRUE(Lua("EventEffectBridge.GainRandomItem({}) EventEffectBridge.GainRandomCard(nil)").ok);
  EXPECT_TRUE(log.Contains("[EventEffectBridge] GainRandomItem received no candidates."));
  EXPECT_TRUE(log.Contains("[EventEffectBridge] GainRandomCard received no candidates."));
}

TEST_F(BridgeTest, WrongArgumentsFailTheScriptsCallWithLuasWording) {
  struct Case {
    const char* call;
    const char* message;
  };
  // A message names the argument's position, the operation, the type wanted and the type received.
  // 1.5 is refused, not rounded, an argument left out is reported as no value, and one bad entry
  // fails a whole list.
  const Case cases[] = {
      {"GainCard('Nope')", "bad argument #1 to 'GainCard' (CardType expected, got string)"},
      {"GainCard(123456)", "bad argument #1 to 'GainCard' (CardType expected, got number)"},
      {"GainCards('PeaShooter', 'two')", "bad argument #2 to 'GainCards' (integer expected, got string)"},
      {"SpendMoney(1.5)", "bad argument #1 to 'SpendMoney' (integer expected, got number)"},
      {"LoseHp()", "bad argument #1 to 'LoseHp' (integer expected, got no value)"},
      {"GainRandomItem('Cola')", "bad argument #1 to 'GainRandomItem' (array of ItemType expected, got string)"},
      {"AddCardRandom({'PeaShooter', false})", "bad argument #1 to 'AddCardRandom' (array of CardType expected"},
      {"OpenScene({})", "bad argument #1 to 'OpenScene' (SceneType expected, got table)"},
  };
  for (const Case& row : cases) {
    auto result = Lua(std::string("EventEffectBridge.") + row.call);
    EXPECT_FALSE(result.ok) << row.call;
    // Searches anywhere in the error text, so a script position put in front of the message does
    // not matter.
    EXPECT_NE(result.error.find(row.message), std::string::npos) << row.call << " -> " << result.error;
  }
  // PeaShooter stood before the bad entry in its list and was still not added, so arguments are
  // checked in full before anything is given.
  EXPECT_TRUE(run.inventory.CardList.empty());
}

TEST_F(BridgeTest, AScriptsCardCountIsBounded) {
  testsupport::LogCapture log;
  // The count is a valid integer, so the call succeeds and the bridge cuts it to 100. The log
  // keeps the number that was asked for.
  ASSERT_TRUE(Lua("EventEffectBridge.GainCards('PeaShooter', 2000000000)").ok);
  EXPECT_EQ(run.inventory.CardList.size(), 100u);
  EXPECT_TRUE(log.Contains("GainCards asked for 2000000000 cards; gives 100."));
}

TEST_F(BridgeTest, OperationsWhosePartsAreMissingSaySoAndChangeNothing) {
  struct Case {
    const char* call;
    const char* message;
  };
  // Neither a run manager nor a scene switcher exists here. The operations still return normally
  // to the script and report the lack in the log.
  const Case cases[] = {
      {"RequestPaintCardAndGainRandomMoney(20, 50, '')", "needs the run manager"},
      {"OpenScene('Lake')", "[EventEffectBridge] OpenScene(Lake): there is no scene switcher; nothing opens."},
      {"RequestSelectCardsAndRemoveThenGainCards(1, 'Sunflower', 1, '')", "needs the run manager"},
      {"RequestSelectSkillAddTag('Exhaust', '')", "needs the run manager"},
      {"RequestLoseMaxHpThenSelectSkillAddTag(3, 'Loyalty', '')", "needs the run manager"},
      {"RequestLoseMaxHpThenSelectSkillAddTagAndCost(3, 'Loyalty', 1, '')", "needs the run manager"},
      {"RequestSelectPlantForFragilePowerTrade('')", "needs the run manager"},
      {"RequestSelectPlantsForMaxHealthBonus(2, 3, '')", "needs the run manager"},
      {"RequestSelectRandomPlantsToGain(3, 1, '')", "needs the run manager"},
      {"RequestTransformCardsAndGainWither(2, 1, '')", "needs the run manager"},
      {"RequestRemoveCardsAndAddCards(1, 'Sunflower', 1, '')", "needs the run manager"},
      {"RequestEventPickSkillForLoyaltyAfterMaxHpLoss(4)", "needs the run manager"},
      {"RequestEventPickSkillForExhaust()", "needs the run manager"},
  };
  // Gives the requests cards they could change, so that an unchanged deck size at the end proves
  // something.
  run.Deal({CardType::PeaShooter, CardType::BloodForBlood});
  for (const Case& row : cases) {
    // A new capture per row keeps a message from an earlier row from satisfying this one.
    testsupport::LogCapture log;
    auto result = Lua(std::string("return EventEffectBridge.") + row.call);
    ASSERT_TRUE(result.ok) << row.call << ": " << result.error;
    EXPECT_TRUE(log.Contains(row.message)) << row.call;
  }
  // Lets a few frames pass, so that work put off by a request would show before the run is
  // checked.
  StepFrames(3);
  EXPECT_EQ(run.baseMaxHealth, 40);
  EXPECT_EQ(run.money, 100);
  EXPECT_EQ(run.inventory.CardList.size(), 2u);
  EXPECT_TRUE(MyInput::IsEnabled());
}

}  // namespace
}  // namespace eventtests
