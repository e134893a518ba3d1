// The game's console commands typed into the console of the "Main" battle, played
// headless over the content set in fixtures/battle_game: what each changes, and
// what each logs (and the console echoes) when its battle, deck or run is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "battle/BattleManager.h"
#include "battle/CardInventory.h"
#include "battle/HandManager.h"
#include "battle/BattleConfig.h"
#include "console/CommandExecuter.h"
#include "console/ConsoleContent.h"
#include "console/SimpleConsole.h"
#include "console/SimpleConsoleRenderer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/UserSetting.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/scenes/SceneSwitcher.h"
#include "ui/GameEventPanel.h"
#include "console/BattleCmds.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace battle = Game::Scene::Battle;
using engine::Input;
using engine::KeyCode;
using Quillmoor::SimpleConsole::SimpleConsole;
using Strings = std::vector<std::string>;

// Each test starts a scene, gives the console a line and reads the effect back from the live
// singletons, the captured log or the echoed lines. Run goes straight to the executer and suits
// commands whose effect lies in the game. Submit goes through simulated keys and is needed
// wherever the echo or the console's open state is checked. Content comes from the fixture set
// unless a test points the asset root at the source assets before its scene starts.
class ConsoleCommands : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The asset root is shared by the whole process. The value kept here is the one from before
    // the fixture, so TearDown also undoes a test's own later SetAssetRoot.
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/battle_game");
    game::GameBootstrap::RegisterAll();
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }
  // Must stay void, because the ASSERT macros return from the function they stand in. The battle
  // gets three seconds to settle before its manager is read, so the counts that tests take
  // afterwards come from a battle under way.
  void StartBattle() {
    game::BattleSceneBuilder::SetBattleName("tutorial");
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(3.0f);
    manager = battle::BattleManager::Instance();
    ASSERT_TRUE(manager && battle::HandManager::Instance());
  }
  // Runs a line as the console would; every command's own line succeeds.
  void Run(const std::string& line) {
    // Success here means that the line was understood and its command ran, not that it changed
    // anything: "hand Sunflower" passes although it only logs an error. The effect needs a check
    // of its own.
    const auto result = Quillmoor::SimpleConsole::CommandExecuter::Instance().Execute(line);
    EXPECT_TRUE(result.success) << line << ": " << result.message;
  }
  // Opens the console, types the line and submits it.
  void Submit(const std::string& line) {
    // Many commands leave the console open, so the key is tapped only when it is closed. Each
    // input then gets a frame of its own: the console is open before the text arrives, and the
    // text is in place before Return submits it.
    if (!Console()->console->IsEnable()) {
      Input::TapKey(KeyCode::BackQuote);
      Step();
    }
    Input::TypeText(line);
    Step();
    Input::TapKey(KeyCode::Return);
    Step();
  }
  // Looked up anew on each call, because a scene change brings another console and a kept pointer
  // would go stale.
  static SimpleConsole* Console() { return SimpleConsole::Instance(); }
  // Lines come in queue order, so back() is the newest, whether it is a typed line or a logged
  // message.
  Strings EchoedLines() {
    Strings lines;
    for (auto& line : Console()->consoleRenderer->content->lineQueue)
      lines.push_back(line.Get()->GetComponentInChildren<engine::ui::Text>(true)->text());
    return lines;
  }
  static battle::CardInventory* Deck() { return Game::Rogue::RogueManager::Instance()->GetPlayerCardInventory(); }
  // Queued and executing steps are added together, so a step that merely moves from one state to
  // the other leaves the sum alone. Callers compare two readings.
  static size_t GlobalSteps() {
    auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    return sequence->QueuedCount() + sequence->ExecutingCount();
  }

  // Set by StartBattle only; tests that start their scene themselves leave it null. It does not
  // follow a switch to another battle.
  battle::BattleManager* manager = nullptr;
  // Records from the fixture's construction on, scene start included, so tests clear it before a
  // line whose messages they count.
  testsupport::LogCapture log;

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(ConsoleCommands, EveryScenesConsoleOpensOverItsGame) {
  ASSERT_TRUE(game::GameBootstrap::Start("Menu"));
  Step();
  ASSERT_TRUE(Console());
  StartBattle();
  ASSERT_TRUE(Console()) << "the battle scene has its own";
  Submit("sun add 1");
  ASSERT_FALSE(EchoedLines().empty());
  // The match starts at the bracket that ends the line's prefix, which leaves the prefix itself
  // open but pins the command text and the closing colour tag.
  EXPECT_NE(EchoedLines().back().find("]sun add 1</color>"), std::string::npos) << EchoedLines().back();
  EXPECT_TRUE(Console()->console->IsEnable());
}

// Outside a battle and without a run each command only says what it is missing;
// the log's echo shows it in red and the console stays open.
TEST_F(ConsoleCommands, WithoutABattleOrARunTheyLogWhatIsMissing) {
  ASSERT_TRUE(game::GameBootstrap::Start("Menu"));
  Step();
  // Each line is paired with a part of its message. The cases fall into three groups by what is
  // looked for first: the battle, the deck's inventory or the run.
  const std::pair<const char*, const char*> cases[] = {
      {"sun add 1", "not in battle scene"},       {"sun remove 1", "not in battle scene"},
      {"win", "not in battle scene"},             {"hand PeaShooter", "not in battle scene"},
      {"draw 2", "not in battle scene"},          {"deck add PeaShooter", "inventory is null"},
      {"deck addall", "inventory is null"},       {"deck clear", "inventory is null"},
      {"lose", "run manager is null"},            {"player healthdown 1", "run manager is null"},
      {"money add 5", "run manager is null"},     {"Save Current", "run manager is null"},
      {"events random", "run manager is null"},  {"item Scallion", "run manager is null"},
  };
  for (const auto& [line, message] : cases) {
    log.Clear();
    Submit(line);
    // Exactly one line: the command stops at the first thing it misses, and the typed line itself
    // is echoed without being logged.
    EXPECT_EQ(log.Lines().size(), 1u) << line;
    EXPECT_TRUE(log.Contains(message)) << line;
    ASSERT_FALSE(EchoedLines().empty());
    // The message is echoed after the typed line, so the newest entry is the red error and not the
    // command.
    EXPECT_NE(EchoedLines().back().find("<color=#FF0000>"), std::string::npos) << line;
    EXPECT_NE(EchoedLines().back().find(message), std::string::npos) << line;
    EXPECT_TRUE(Console()->console->IsEnable()) << line << " leaves the console open";
  }
}

TEST_F(ConsoleCommands, SunHandAndDrawActOnTheBattle) {
  StartBattle();
  auto* hand = battle::HandManager::Instance();
  // Later checks are relative to this count, so the battle's starting sun is not written into the
  // test: adding 3 and removing 5 must leave 2 less.
  const int sun = manager->GetSunCount();
  Run("sun add 3");
  Run("sun remove 5");
  EXPECT_EQ(manager->GetSunCount(), sun - 2);
  // The second add starts from a count already at or near the top, so it must be cut off at
  // INT_MAX whatever the first one reached.
  Run("sun add 2147483647");
  Run("sun add 2147483647");
  EXPECT_EQ(manager->GetSunCount(), INT_MAX) << "the count never wraps";
  // The smallest int has no positive counterpart, so removing it cannot be done by negating the
  // amount in int. The full count has to stay where it is.
  Run("sun remove -2147483648");
  EXPECT_EQ(manager->GetSunCount(), INT_MAX);

  const int held = hand->GetCurrentCardCount();
  // Card names match in any case. The card joins the hand over some frames, hence the second of
  // play before counting.
  Run("hand peashooter");
  StepSeconds(1.0f);
  EXPECT_EQ(hand->GetCurrentCardCount(), held + 1);
  log.Clear();
  // Both lines are accepted by the executer, so the failure shows only in the log, with one error
  // for each.
  Run("hand Sunflower");
  Run("hand NULL");
  StepSeconds(1.0f);
  EXPECT_EQ(hand->GetCurrentCardCount(), held + 1) << "a type without a card configuration adds nothing";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "and says so";
  EXPECT_TRUE(log.Contains("Sunflower"));

  // A missing, zero or negative amount counts as one card; 3 queues three steps.
  for (auto [line, steps] : {std::pair{"draw", 1u}, {"draw 0", 1u}, {"draw -3", 1u}, {"draw 3", 3u}}) {
    // Steps of the previous draw have to be finished first, or their end would blur the
    // difference. No frame runs between the two readings, so the new steps are all still there to
    // count.
    StepSeconds(3.0f);
    const size_t before = GlobalSteps();
    Run(line);
    EXPECT_EQ(GlobalSteps() - before, steps) << line;
  }
}

TEST_F(ConsoleCommands, WinClosesTheConsoleAndWinsAtOnce) {
  StartBattle();
  Submit("win");
  EXPECT_FALSE(Console()->console->IsEnable());
  // An open console holds the input under its handle name. A handle left in this list would mean
  // that the closed console still held it.
  const auto& held = MyInput::HandleList();
  EXPECT_EQ(std::find(held.begin(), held.end(), SimpleConsole::HandleName), held.end()) << "the input is given back";
  EXPECT_TRUE(manager->_progressMgr && manager->_progressMgr->IsCurrentGameWin);
}

TEST_F(ConsoleCommands, FrameRateCameraAndPoolStatistics) {
  StartBattle();
  struct Frame {
    const char* line;
    int rate;
    bool warned;
  };
  // The rate is set even when the warning appears. Zero warns although it also means no limit,
  // while -1 asks for no limit without a warning.
  for (const Frame& f : {Frame{"frame set 5", 5, true}, Frame{"frame set 60", 60, false},
                         Frame{"frame set 0", 0, true}, Frame{"frame set -1", -1, false}}) {
    // Without this the warning for 5 would still be in the log when 60 is checked.
    log.Clear();
    Run(f.line);
    EXPECT_EQ(engine::Time::targetFrameRate, f.rate) << f.line;
    EXPECT_EQ(log.Contains("Interesting try"), f.warned) << f.line;
  }
  EXPECT_LE(engine::Time::targetFrameRate, 0) << "0 or less: no frame limit";

  std::vector<bool> heard;
  int id = Quillmoor::UserSetting::AddCameraFixedChangeListener([&](bool fixed) { heard.push_back(fixed); });
  Run("camera fixed true");
  EXPECT_TRUE(Quillmoor::UserSetting::IsCameraFixed());
  Run("camera fixed 0");
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // The listener writes to a local vector and the setting outlives the test, so it must be removed
  // before the vector goes.
  Quillmoor::UserSetting::RemoveCameraFixedChangeListener(id);

  log.Clear();
  Run("pool stats");
  // Without an argument the command reports creatures, skills and both together, in that order;
  // the last total is the sum of the others, 1 + 1 = 2.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0].second, "[卡池统计] 生物池\n总数: 1\n普通: 1\n稀有: 0\n传奇: 0");
  EXPECT_EQ(log.Lines()[1].second, "[卡池统计] 技能池\n总数: 1\n普通: 1\n稀有: 0\n传奇: 0");
  EXPECT_EQ(log.Lines()[2].second, "[卡池统计] 生物池+技能池\n总数: 2\n普通: 2\n稀有: 0\n传奇: 0");
  log.Clear();
  Run("pool stats Skill");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("技能池"));
  log.Clear();
  // An unknown pool name still counts as a successful line; the only sign is the usage message,
  // logged as an error.
  Run("pool stats x");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], std::pair(engine::LogLevel::Error, std::string("参数错误。用法: pool stats [creature|skill|both]")));
}

TEST_F(ConsoleCommands, TheDeckCommandsChangeTheRunsDeckAndItsListenersHear) {
  StartBattle();
  battle::CardInventory* deck = Deck();
  std::vector<size_t> heard;
  deck->AddInventoryChangeListener([&](const battle::CardInventory::Records& cards) { heard.push_back(cards.size()); });
  const size_t start = deck->CardList.size();
  Run("deck add PEASHOOTER");
  Run("deck add Sunflower");
  EXPECT_EQ(deck->CardList.size(), start + 1) << "a type without a configuration adds nothing";
  Run("deck addall");
  // One card from the earlier add and three from addall make start + 4.
  EXPECT_EQ(deck->CardList.size(), start + 4) << "one of each of the three configurations";
  Run("deck clear");
  EXPECT_TRUE(deck->CardList.empty());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), 0u) << "counters follow a cleared deck";
  // One call for the added card, three for addall and one for the clear. The refused Sunflower is
  // not announced.
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ConsoleCommands, HealthDownAndLoseEndTheRun) {
  StartBattle();
  auto* run = Game::Rogue::RogueManager::Instance();
  Run("player healthdown 2");
  // The run starts with 5 health here, so 2 down leaves 3.
  EXPECT_EQ(run->player->data.Health(), 3);
  EXPECT_FALSE(run->IsLost());
  // A negative amount heals. This one cannot be negated in int, and the result still has to stop
  // at the maximum.
  Run("player healthdown -2147483648");
  EXPECT_EQ(run->player->data.Health(), run->player->data.MaxHealth()) << "clamped, never wrapped";
  Run("player healthdown 100");
  EXPECT_EQ(run->player->data.Health(), 0);
  EXPECT_TRUE(run->IsLost());
}

TEST_F(ConsoleCommands, LoseClosesTheConsoleAndLeadsToTheMenu) {
  StartBattle();
  // Held by reference because the menu brings a console of its own; the check below must read the
  // one the line was typed into.
  engine::Ref<SimpleConsole> console(Console());
  Submit("lose");
  ASSERT_TRUE(console);
  EXPECT_FALSE(console->console->IsEnable());
  // The loss panel, where the scene has one, holds the screen 4 s before the cover falls.
  StepSeconds(6.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(ConsoleCommands, FightPlaysATestBattleByName) {
  StartBattle();
  log.Clear();
  // This battle is not in the fixture content, so the command must give up before it touches the
  // console or the scene.
  Submit("fight court_weak_2");
  EXPECT_TRUE(log.Contains("cant find battle config"));
  EXPECT_EQ(log.Lines().front().first, engine::LogLevel::Info);
  EXPECT_TRUE(Console()->console->IsEnable()) << "a battle that does not exist leaves the console open";
  EXPECT_EQ(battle::BattleManager::Instance(), manager);

  // The reference turns false once its object is destroyed. Comparing raw pointers would prove
  // nothing, since a new manager could get the old address.
  engine::Ref<battle::BattleManager> old(manager);
  Submit("fight COURT_WEAK_1");
  EXPECT_FALSE(Console()->console->IsEnable()) << "closed before the switch";
  StepSeconds(4.0f);
  auto* fresh = battle::BattleManager::Instance();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(old) << "the old battle's manager went with its scene";
  ASSERT_TRUE(fresh->battleConfig);
  EXPECT_EQ(fresh->battleConfig->name, "court_weak_1");
}

// In a run: money, the save written and deleted, an item and a map load, each closing
// the console where the command says so.
TEST_F(ConsoleCommands, TheRunCommandsActOnTheRunAndItsSave) {
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  // A save left by an earlier test would let the HasSave check pass without anything being
  // written.
  Game::Rogue::SaveManager::ClearCurrent();
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(1.0f);
  // The helper takes a stepping function because StepSeconds belongs to the fixture and cannot be
  // called from outside it.
  ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds); }));
  auto* run = Game::Rogue::RogueManager::Instance();
  ASSERT_TRUE(run && run->GetPlayer());
  const int money = run->GetMoney();
  Submit("money add 25");
  EXPECT_EQ(run->GetMoney(), money + 25);
  Submit("Save Current");
  EXPECT_TRUE(Game::Rogue::SaveManager::HasSave());
  Submit("Save Clear");
  EXPECT_FALSE(Game::Rogue::SaveManager::HasSave());
  EXPECT_TRUE(Console()->console->IsEnable());
  // An item whose logic class exists; one without is refused (see the item tests).
  Submit("item verdantBLESSING");
  EXPECT_TRUE(run->GetPlayer()->OwnsItem(Game::ITEM::ItemType::VerdantBlessing)) << "item names in any case";
  EXPECT_FALSE(Console()->console->IsEnable());
  // The opponent remarks on the open console; the player clicks it away.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  log.Clear();
  Submit("LoadNewMap 0");
  EXPECT_TRUE(log.Contains("cant load current map"));
  // Closed even though the map could not be loaded, unlike "fight", which stays open when it finds
  // no battle.
  EXPECT_FALSE(Console()->console->IsEnable());
}

// The event commands show an event over the run and close the console only when
// one was shown; "fight" plays a test battle from either folder and saves the run
// in it, as a battle node would.
TEST_F(ConsoleCommands, EventsAndFightInARunShowWhatTheyNameAndSaveTheBattle) {
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  Game::Rogue::SaveManager::ClearCurrent();
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(1.0f);
  ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds); }));
  auto* panel = engine::FindObjectOfType<Game::UI::GameEventPanel>();
  ASSERT_TRUE(panel);
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  ASSERT_TRUE(switcher);

  Submit("Save Current");
  auto saved = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->currentSceneType, switcher->CurrentSceneType) << "saved in the scene it was typed in";
  EXPECT_FALSE(saved->battleConfigName);

  log.Clear();
  Submit("events open no_such_event");
  EXPECT_FALSE(panel->IsShown());
  EXPECT_TRUE(Console()->console->IsEnable()) << "nothing shown, the console stays";
  Submit("events open graffiti_commission");
  EXPECT_TRUE(panel->IsShown());
  EXPECT_FALSE(Console()->console->IsEnable());
  // The opponent remarks on the open console; the player clicks it away.
  gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
  // The panel must be closed again, or the IsShown check after "events random" would pass on the
  // event that is already up.
  panel->ClosePanel();
  Step();

  Submit("events random");
  EXPECT_TRUE(panel->IsShown()) << "an event of the current map";
  EXPECT_FALSE(Console()->console->IsEnable());
  panel->ClosePanel();
  Step();

  Submit("fight beach_weak_1");
  EXPECT_FALSE(Console()->console->IsEnable());
  StepSeconds(4.0f);
  auto* battle = battle::BattleManager::Instance();
  ASSERT_TRUE(battle && battle->battleConfig);
  EXPECT_EQ(battle->battleConfig->name, "beach_weak_1") << "found in the second folder";
  // Loaded again because the earlier copy does not follow the file. Outside a battle the save had
  // no battle name; now it carries the scene type and the name together.
  saved = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->currentSceneType, Game::Scene::SceneType::Battle);
  EXPECT_EQ(saved->battleConfigName.value_or(""), "beach_weak_1");
}

// Every test battle the "fight" command offers has its configuration in the content.
TEST_F(ConsoleCommands, EveryTestBattleNameHasItsConfiguration) {
  using Cmds = Game::ConsoleCmds::BattleCmds;
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  // Walks the enum's own table, so a name added there is checked without touching this test. Each
  // name has to match a configuration in one of the two folders exactly as it is spelled.
  for (const auto& [value, name] : Quillmoor::EnumNames<Cmds::FightTestName>::Table().Entries())
    EXPECT_TRUE(engine::Resources::Exists(std::string(Cmds::CourtBattlePath) + name) ||
                engine::Resources::Exists(std::string(Cmds::BeachBattlePath) + name))
        << name;
}

}  // namespace
