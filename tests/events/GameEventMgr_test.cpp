/*
 * Drives the event manager through its public calls and checks what reaches the recording window,
 * the log and the manager's own memory of shown events. A test picks a fixture script, asks for an
 * event at random or by id, presses options, and then reads the last record or queries the script
 * state. The random path tests conditions and remembers what it showed on a layer, while the path
 * by id does neither. The later tests feed broken, looping or wrongly typed scripts and expect a
 * logged message with input still enabled. The script has to be chosen before the first display,
 * because the display is what loads it.
 */
#include "events/gameevent/GameEventMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/Random.h"
#include "events/EventsTestSupport.h"
#include "support/LogCapture.h"

namespace eventtests {
namespace {

using engine::LogLevel;

const std::string kPoolEmpty = "[GameEventMgr] Lua 事件池为空或全部条件不满足。";

TEST_F(EventsTest, EachEligibleEventShowsOncePerLayerThenThePoolEmptiesAndStartsAgain) {
  UseScript("pool");
  // The seed makes the draws repeatable. The ids are gathered in a set, so the test does not
  // depend on the order in which they come.
  engine::Random::InitState(7);
  testsupport::LogCapture log;
  std::set<std::string> seen;
  for (int node = 0; node < 3; ++node) {
    manager->DisplayRandomEvent(11);
    ASSERT_EQ(panel.shown.size(), static_cast<size_t>(node + 1));
    seen.insert(panel.Last().EventId);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"alpha", "event_2", "gamma"})) << "the nameless event is known by its place";
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << "the failing condition is logged on every request";
  EXPECT_TRUE(log.Contains("[GameEventMgr] Lua condition 执行异常: "));
  EXPECT_TRUE(log.Contains("condition boom"));
  EXPECT_TRUE(log.Contains("broken")) << "the log names the event";
  EXPECT_FALSE(log.Contains(kPoolEmpty));

  // All three eligible events are now remembered as shown, so this fourth request finds nothing.
  // It logs that the pool is empty and clears the memory, which is why the fifth request can show
  // an event again.
  manager->DisplayRandomEvent(11);
  EXPECT_EQ(panel.shown.size(), 3u) << "nothing is shown once the pool is exhausted";
  EXPECT_TRUE(log.Contains(kPoolEmpty));
  EXPECT_TRUE(manager->ShownLuaEventIds().empty());

  manager->DisplayRandomEvent(11);
  EXPECT_EQ(panel.shown.size(), 4u) << "the next request finds the whole pool again";
  EXPECT_TRUE(seen.count(panel.Last().EventId));
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventsTest, AnotherLayerForgetsWhatWasShownAndDisplayByIdBypassesThePool) {
  UseScript("pool");
  // Three draws on layer 1 use up the pool without the request that would empty the memory, so the
  // count of 3 is still there when the layer changes.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager->TryDisplayRandomEventFromLua(1));
  EXPECT_EQ(manager->ShownLuaEventIds().size(), 3u);
  ASSERT_TRUE(manager->TryDisplayRandomEventFromLua(2)) << "a new map has the whole pool";
  EXPECT_EQ(manager->ShownLuaEventIds().size(), 1u);

  testsupport::LogCapture log;
  // A display by id moves the current layer to 0 but leaves the shown set alone.
  ASSERT_TRUE(manager->DebugDisplayEventById("never", 0)) << "no condition is tested";
  EXPECT_EQ(panel.Last().EventId, "never");
  EXPECT_EQ(manager->CurrentEventLayerId(), 0);
  EXPECT_EQ(manager->ShownLuaEventIds().size(), 1u) << "the shown set is not changed";
  // Layer 2 was in use before, but the current layer is now 0, so this counts as a change and the
  // set is cleared first. The count is therefore 1 again; without the clearing a second event
  // would make it 2.
  ASSERT_TRUE(manager->TryDisplayRandomEventFromLua(2));
  EXPECT_EQ(manager->ShownLuaEventIds().size(), 1u) << "after layer 0, a map layer starts with an empty memory";

  // An id of blanks is treated as empty and gets its own message, apart from that of an id the
  // script does not have.
  EXPECT_FALSE(manager->DebugDisplayEventById("  ", 0));
  EXPECT_TRUE(log.Contains("[GameEventMgr] Event id is empty."));
  EXPECT_FALSE(manager->DebugDisplayEventById("nope", 0));
  EXPECT_TRUE(log.Contains("[GameEventMgr] Could not find Lua event id: nope"));
}

TEST_F(EventsTest, TheRecordCarriesTheScriptsTextsAndOptionKeys) {
  UseScript("options");
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 3));
  const LuaGameEventData& data = panel.Last();
  EXPECT_EQ(data.EventTitle, "Crossroads");
  EXPECT_EQ(data.EventDescription, "first page");
  EXPECT_EQ(data.EventSpritePath, "Image/Cross");
  // The loop below indexes the options by the nine rows, so a shorter list has to stop the test
  // here.
  ASSERT_EQ(data.Options.size(), 9u);
  struct Row {
    const char* id;
    const char* label;
    bool close;
    bool enabled;
  };
  // The rows follow the order of the script. The fifth option shows that a missing id and a
  // missing label both become option_5, nohandler that a missing function does not disable an
  // option, and enable_error that a failing enable_if does.
  const Row rows[] = {{"stay", "Stay", false, true},        {"close", "Leave", true, true},
                      {"refuse", "Refuse", true, true},     {"refresh", "Look closer", true, true},
                      {"option_5", "option_5", false, true}, {"nohandler", "Nothing", false, true},
                      {"disabled", "Locked", false, false}, {"enable_error", "Odd", false, false},
                      {"raises", "Raise", false, true}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& option = data.Options[i];
    EXPECT_EQ(option.OptionId, rows[i].id);
    EXPECT_EQ(option.OptionDescription, rows[i].label) << rows[i].id;
    EXPECT_EQ(option.closePanelAfterSelect, rows[i].close) << rows[i].id << ": only a real boolean closes";
    EXPECT_EQ(option.IsEnabled, rows[i].enabled) << rows[i].id;
    EXPECT_EQ(option.EventId, "opts");
  }
}

TEST_F(EventsTest, OptionsCloseStayRefreshAndWarnAsTheScriptSays) {
  UseScript("options");
  testsupport::LogCapture log;
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 3));
  EXPECT_TRUE(Press("stay"));
  EXPECT_TRUE(panel.open) << "an option without close_panel leaves the window open";
  EXPECT_TRUE(Press("close"));
  EXPECT_FALSE(panel.open) << "close_panel with nothing returned closes";

  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 3));
  // This option has close_panel set, yet the window stays open: a handler that reports failure
  // keeps the player on the page.
  EXPECT_FALSE(Press("refuse"));
  EXPECT_TRUE(panel.open);
  EXPECT_TRUE(Press("option_5")) << "an option without id is found by its place";

  const size_t before = panel.shown.size();
  // The refresh option also has close_panel set, but a refresh takes precedence, so the new page
  // is not closed as soon as it appears.
  EXPECT_TRUE(Press("refresh"));
  EXPECT_TRUE(manager->LastLuaOptionRequestedRefresh());
  EXPECT_TRUE(panel.open) << "a refresh keeps the window open";
  ASSERT_EQ(panel.shown.size(), before + 1);
  EXPECT_EQ(panel.Last().EventTitle, "Crossroads") << "an empty title keeps the old one";
  EXPECT_EQ(panel.Last().EventDescription, "second page");
  EXPECT_EQ(panel.Last().EventSpritePath, "Image/Closer");
  EXPECT_EQ(panel.Last().EventId, "opts");
  ASSERT_EQ(panel.Last().Options.size(), 1u);
  EXPECT_TRUE(Press("back")) << "the refreshed options are the ones that run";
  // The flag describes the last option run, so the press of back has reset it.
  EXPECT_FALSE(manager->LastLuaOptionRequestedRefresh());
  EXPECT_FALSE(panel.open);

  // The refresh replaced the texts of one display and not the event itself, so opening the event
  // again starts from the script's own page with its nine options.
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 3));
  EXPECT_EQ(panel.Last().EventDescription, "first page") << "a later display opens on the event's own first page";
  EXPECT_EQ(panel.Last().Options.size(), 9u);

  EXPECT_FALSE(Press("nohandler"));
  EXPECT_TRUE(log.Contains("[GameEventMgr] 选项 nohandler 未配置 on_select，且全局 execute_option 也不存在。"));
  EXPECT_FALSE(Press("raises"));
  EXPECT_TRUE(log.Contains("[GameEventMgr] 执行 Lua 选项异常: "));
  EXPECT_TRUE(log.Contains("select boom"));
  EXPECT_TRUE(log.Contains("[GameEventMgr] Lua enable_if 执行异常: "));
  EXPECT_TRUE(panel.open);

  // The list covers presses from before and after the event was displayed again, so the script's
  // globals live on between displays. Option five records itself as fifth.
  auto seen = Lua("return table.concat(Seen, ',')");
  ASSERT_TRUE(seen.ok) << seen.error;
  EXPECT_EQ(seen.values[0].text, "stay,close,fifth,refresh,back");
  EXPECT_FALSE(manager->ExecuteLuaOption(nullptr));
  EXPECT_TRUE(log.Contains("[GameEventMgr] Lua 事件选项为空。"));
}

TEST_F(EventsTest, OptionsWithoutTheirOwnFunctionFallBackToTheScriptsExecuteOption) {
  UseScript("fallback");
  ASSERT_TRUE(manager->DebugDisplayEventById("fb", 5));
  EXPECT_TRUE(Press("any"));
  EXPECT_FALSE(Press("no"));
  // Built by hand, with an event id that is not on display, so no function of its own can be found
  // for it.
  LuaEventOptionData other;
  other.EventId = "elsewhere";
  other.OptionId = "any";
  EXPECT_TRUE(manager->ExecuteLuaOption(&other)) << "another event's option goes to the fallback";
  auto calls = Lua("return table.concat(Calls, ',')");
  // An entry reads event, option, layer. The last one still carries layer 5, since the layer comes
  // from the current display and not from the option.
  EXPECT_EQ(calls.values[0].text, "fb/any/5,fb/no/5,elsewhere/any/5");
}

TEST_F(EventsTest, TheContextReportsTheRunOrZerosOutsideARun) {
  UseScript("options");
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 3));
  // LastCtx is filled when the handler runs, so a press has to come before the first read.
  ASSERT_TRUE(Press("stay"));
  const char* fields = "return LastCtx.layerId, LastCtx.money, LastCtx.hp, LastCtx.maxHp, LastCtx.cardCount,"
                       " LastCtx.creatureCardCount, LastCtx.skillCardCount, LastCtx.skillCanAddLoyaltyCount,"
                       " LastCtx.skillCanAddExhaustCount";
  auto read = [&] {
    std::vector<long long> values;
    for (const auto& value : Lua(fields).values) values.push_back(value.integer);
    return values;
  };
  // Outside a run the maximum health reads 1 and not 0, while the layer is still reported.
  EXPECT_EQ(read(), (std::vector<long long>{3, 0, 0, 1, 0, 0, 0, 0, 0}));

  SmallRun run;
  run.Deal({CardType::PeaShooter, CardType::Repeater, CardType::BloodForBlood, CardType::Burn, CardType::Thunder,
            CardType::Wither});
  // A null entry counts as a card but belongs to no class: six dealt cards and this one give 7,
  // made up of 2 creature cards, 3 skill cards, the withered card and the null.
  run.inventory.CardList.push_back(nullptr);
  Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier = 2;
  // The context is built anew for the press, so the run registered after the first one is picked
  // up. Of the three skill cards, one has no Loyalty yet and two have no Exhaust, which gives the
  // final 1 and 2; the maximum is 40 times 2.
  ASSERT_TRUE(Press("stay"));
  // Burn carries Loyalty, Thunder Loyalty and Exhaust; the withered card is of neither class.
  EXPECT_EQ(read(), (std::vector<long long>{3, 100, 30, 80, 7, 2, 3, 1, 2}));
}

TEST_F(EventsTest, GetAllLuaEventIdsReadsTheIdsWrittenInTheScript) {
  // The ids come in script order, not sorted, and no display is needed first because the call is
  // static.
  EXPECT_EQ(GameEventMgr::GetAllLuaEventIds(), (std::vector<std::string>{"a", "keep", "b"}));
  // With a root that yields no event ids the answer is an empty list and not an exception.
  engine::Paths::SetAssetRoot(std::filesystem::path(THORNVALE_TEST_FIXTURES) / "cards_runtime");
  EXPECT_TRUE(GameEventMgr::GetAllLuaEventIds().empty());
}

TEST_F(EventsTest, MoneyHelpersReadAndSpendTheRunsMoney) {
  EXPECT_EQ(manager->GetPlayerMoney(), 0);
  // Without a run the money reads as 0, so a price of 0 can be paid and a price of 1 cannot.
  EXPECT_TRUE(manager->TryCostPlayerMoney(0));
  EXPECT_FALSE(manager->TryCostPlayerMoney(1));
  SmallRun run;
  EXPECT_EQ(manager->GetPlayerMoney(), 100);
  EXPECT_FALSE(manager->TryCostPlayerMoney(101));
  EXPECT_TRUE(manager->TryCostPlayerMoney(60));
  EXPECT_EQ(run.money, 40);
  // The refused price of 101 must leave no trace: one notice stands for the one payment of 60.
  EXPECT_EQ(run.notices, 1);
}

// Scripts are outside input: each fault is logged and the game goes on, with
// nothing shown and input never left held.
TEST_F(EventsTest, FaultyScriptsAreLoggedAndTheGameGoesOn) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"missing_script", "[GameEventMgr] 未找到 Lua 事件配置: Resources/Lua/missing_script.lua"},
      {"load_error", "[GameEventMgr] Lua 脚本加载异常: GameEvents.lua:"},
      {"top_error", "the script gave up at its top level"},
      {"no_root", "[GameEventMgr] Lua 文件未定义全局表 GameEvents。"},
      {"loop", "instruction budget"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.script);
    panel.shown.clear();
    engine::World::BeginBatch();
    // A new manager for each row keeps the script state and shown events of one faulty script from
    // reaching the next.
    engine::DestroyImmediate(manager->gameObject());
    manager = engine::GameObject::Create("GameEventMgr")->AddComponent<GameEventMgr>();
    engine::World::EndBatch();
    // SetUp prepared only the first manager, so the window and the instruction limit are set
    // again. The loop row depends on the limit.
    manager->panel = &panel;
    manager->scriptLimits.instructions = 2'000'000;
    UseScript(row.script);
    // Created inside the loop, so the expected message has to come from this row's script.
    testsupport::LogCapture log;
    manager->DisplayRandomEvent(1);
    EXPECT_TRUE(log.Contains(row.message));
    EXPECT_TRUE(MyInput::IsEnabled());
  }
}

TEST_F(EventsTest, ALoopingOptionIsStoppedAndTheWindowStaysOpen) {
  UseScript("loop");
  testsupport::LogCapture log;
  ASSERT_TRUE(manager->DebugDisplayEventById("trap", 1));
  // The event itself displays without trouble and only the option runs out of instructions. That
  // counts as a failed press, so Press does not close the window.
  EXPECT_FALSE(Press("loop"));
  EXPECT_TRUE(log.Contains("[GameEventMgr] 执行 Lua 选项异常: "));
  EXPECT_TRUE(log.Contains("instruction budget"));
  EXPECT_TRUE(log.Contains("trap"));
  EXPECT_TRUE(panel.open);
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventsTest, AScriptCannotReachTheSystem) {
  UseScript("os_call");
  // A marker left behind by an earlier run would otherwise fail the check at the end.
  std::filesystem::remove("/tmp/thornvale_escaped");
  testsupport::LogCapture log;
  ASSERT_TRUE(manager->DebugDisplayEventById("escape", 1));
  for (const char* option : {"run", "open", "load"}) {
    // Cleared before each press, so that the messages of one option cannot satisfy the checks of
    // the next.
    log.Clear();
    EXPECT_FALSE(Press(option)) << option;
    EXPECT_TRUE(log.Contains("[GameEventMgr] 执行 Lua 选项异常: ")) << option;
    // Lua words the error for calling or indexing a nil value this way, so the function was absent
    // and did not merely fail.
    EXPECT_TRUE(log.Contains("attempt to")) << option;
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/thornvale_escaped"));
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventsTest, FieldsOfTheWrongKindAreLoggedAndReadAsMissing) {
  UseScript("wrong_fields");
  testsupport::LogCapture log;
  std::set<std::string> shown;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(manager->TryDisplayRandomEventFromLua(1));
    shown.insert(panel.Last().EventId);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"event_1", "half_options"})) << "a condition that is no function fails";
  // Both eligible events are used up, so the event whose condition has the wrong type was not let
  // through in their place.
  EXPECT_FALSE(manager->TryDisplayRandomEventFromLua(1));
  for (const char* text : {"事件 event_1.id 应为 string，实际为 number", "事件 event_1.title 应为 string",
                           "事件 event_1.options 应为 table，实际为 string", "GameEvents.events[2] 应为 table",
                           "typed 的 condition 应为 function"})
    EXPECT_TRUE(log.Contains(text)) << text;

  ASSERT_TRUE(manager->DebugDisplayEventById("half_options", 1));
  ASSERT_EQ(panel.Last().Options.size(), 1u) << "a non-table option ends the list";
  const auto& option = panel.Last().Options[0];
  EXPECT_EQ(option.OptionId, "option_1");
  EXPECT_EQ(option.OptionDescription, "option_1");
  EXPECT_FALSE(option.IsEnabled);
  log.Clear();
  // The option is disabled, but Press and ExecuteLuaOption do not stop at that, so the call gets
  // as far as the check of on_select.
  EXPECT_FALSE(Press("option_1"));
  EXPECT_TRUE(log.Contains("on_select 应为 function，实际为 string"));
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventsTest, ReturnValuesOfTheWrongKindAreLoggedAndCountAsTrue) {
  UseScript("wrong_returns");
  testsupport::LogCapture log;
  // A condition that is a function but returns a string lets the event through, unlike a condition
  // that is no function at all.
  ASSERT_TRUE(manager->TryDisplayRandomEventFromLua(1));
  EXPECT_TRUE(log.Contains("odd 的 condition 应返回 boolean，实际为 string，按 true 处理。"));
  EXPECT_TRUE(panel.Option("num")->IsEnabled);
  EXPECT_TRUE(log.Contains("num 的 enable_if 应返回 boolean，实际为 number"));
  // A wrong second result is logged and dropped, so the press succeeds without a refresh.
  EXPECT_TRUE(Press("num"));
  EXPECT_TRUE(log.Contains("第二个返回值应为 table，实际为 number"));
  EXPECT_FALSE(manager->LastLuaOptionRequestedRefresh());
  // Here the second result is a table, so it does count as a refresh. Its unusable fields are
  // skipped one by one and the old title and both options stay.
  EXPECT_TRUE(Press("bad_refresh"));
  EXPECT_TRUE(manager->LastLuaOptionRequestedRefresh());
  EXPECT_EQ(panel.Last().EventTitle, "Odd") << "a title that is no string is ignored";
  EXPECT_EQ(panel.Last().Options.size(), 2u) << "options that are no table are ignored";
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventsTest, WithoutAWindowTheEventIsCountedButNotShown) {
  UseScript("pool");
  manager->panel = nullptr;
  testsupport::LogCapture log;
  // The event is drawn and remembered before the window is looked for, so the failed display still
  // uses up one of the three events in the pool.
  EXPECT_FALSE(manager->TryDisplayRandomEventFromLua(1));
  EXPECT_TRUE(log.Contains("[GameEventMgr] 未设置 GameEventPanel 且无法获取 Instance，无法打开 Lua 事件 UI。"));
  EXPECT_EQ(manager->ShownLuaEventIds().size(), 1u);
  Quillmoor::ScopedService<Game::GameEvent::IGameEventPanel> registered(&panel);
  EXPECT_TRUE(manager->TryDisplayRandomEventFromLua(1)) << "the registered window is used";
}

TEST_F(EventsTest, TheManagerReleasesItsScriptReferences) {
  UseScript("options");
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 1));
  // Taken after a first display, so what the manager keeps for the loaded script is already in the
  // number. One reference leaked per round would end at held plus 5.
  const size_t held = manager->LuaEnv()->HeldReferences();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(manager->DebugDisplayEventById("opts", 1));
    ASSERT_TRUE(Press("stay"));
  }
  EXPECT_EQ(manager->LuaEnv()->HeldReferences(), held) << "contexts, options and results are let go after use";
}

}  // namespace
}  // namespace eventtests
