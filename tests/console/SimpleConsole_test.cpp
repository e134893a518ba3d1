// The console window driven by scripted keys in a headless scene: opening and
// closing, the input gate, typing with Tab, Return and the history, the log's
// echo of every message in its colour, and the box of proposals.
#include <gtest/gtest.h>

#include <regex>

#include "cards/EventDefine_Dialog.h"
#include "console/CommandCollection.h"
#include "console/ConsoleContent.h"
#include "console/ConsoleTestCommands.h"
#include "console/ConsoleWindow.h"
#include "console/GameConsoleController.h"
#include "console/Selector.h"
#include "console/SimpleConsole.h"
#include "console/SimpleConsoleRenderer.h"
#include "engine/Paths.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/event/EventMgr.h"
#include "framework/input/MyInput.h"
#include "support/EngineFixture.h"

namespace {

using namespace Quillmoor::SimpleConsole;
using engine::Input;
using engine::KeyCode;
using Strings = std::vector<std::string>;

// Counts the frames in which ordinary gameplay would see Space go down.
class SpaceProbe : public engine::Behaviour {
 public:
  int seen = 0;
  // Asks MyInput and not Input, because the gate sits there: while the console holds the input, a
  // Space that really went down is not counted.
  void Update() override { seen += MyInput::GetKeyDown(KeyCode::Space, "") ? 1 : 0; }
};

// Builds a console window, shut at first, over the shared commands. Tap and Type queue an input
// and then run one frame, so a test reads the state after the window has handled it.
class ConsoleWindowTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Gives every glyph a known width, so the box positions can be checked as exact numbers. It is
    // a global switch and is turned off again in TearDown.
    engine::ui::GlyphCache::UseFixedMetrics(true);
    Input::SetScreenSize(1280, 720);
    consoletests::Calls().clear();
    // Done before the window is created, since the window works over the shared machine and has to
    // find these commands there.
    consoletests::RegisterTestCommands(CommandCollection::Shared());
    previousRoot_ = engine::Paths::AssetRoot();
    // Set before the window exists, so that its assets, such as the ignore rules, come from the
    // fixtures.
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/console");
    console = ConsoleWindow::Create();
    renderer = console->consoleRenderer;
    Step();
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    engine::ui::GlyphCache::UseFixedMetrics(false);
    EngineTest::TearDown();
  }
  void Tap(KeyCode key) {
    Input::TapKey(key);
    Step();
  }
  void Type(const std::string& text) {
    Input::TypeText(text);
    Step();
  }
  void Submit(const std::string& line) {
    Type(line);
    Tap(KeyCode::Return);
  }
  bool Shown() { return renderer->IsEnable(); }
  std::string InputText() { return renderer->InputText(); }
  // The log's lines without their time stamps.
  Strings Lines() {
    Strings lines;
    // Keeps the colour tag through $1 and drops the stamp behind it:
    // "<color=#FFFF00>[12:30:05]careful</color>" becomes "<color=#FFFF00>careful</color>". A line
    // without a stamp, such as the echo of a command, passes unchanged.
    static const std::regex stamp(R"(^(<color=#[0-9A-Fa-f]{6}>)\[\d\d:\d\d:\d\d\])");
    // A queue entry whose object is gone yields null and is skipped. The true passed to
    // GetComponentInChildren includes inactive objects, so lines can also be read while the
    // console is shut.
    for (auto& line : renderer->content->lineQueue)
      if (engine::GameObject* object = line.Get())
        lines.push_back(std::regex_replace(object->GetComponentInChildren<engine::ui::Text>(true)->text(), stamp, "$1"));
    return lines;
  }
  Strings Proposals() {
    Strings shown;
    const auto& children = renderer->selector->transform().children();
    // Starts at 1 because the first child is the box's "Edge" object, not a proposal. Children
    // already marked for destruction may still hang in the tree and are left out, or old proposals
    // would mix with new ones.
    for (size_t i = 1; i < children.size(); ++i)
      if (!children[i]->gameObject()->IsDestroyRequested())
        shown.push_back(children[i]->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->text());
    return shown;
  }

  SimpleConsole* console = nullptr;
  SimpleConsoleRenderer* renderer = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(ConsoleWindowTest, BackQuoteOpensItAndBackQuoteOrEscapeClosesIt) {
  int opened = 0;
  Quillmoor::Event::EventMgr::AddListener<EventDefine_Dialog::Special::OnPlayerOpenConsole>(
      [&](EventDefine_Dialog::Special::OnPlayerOpenConsole*) { ++opened; });
  EXPECT_FALSE(Shown());
  Tap(KeyCode::BackQuote);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(MyInput::HandleList(), Strings{"Console"});
  EXPECT_TRUE(renderer->IsFocus()) << "it takes typing at once";
  EXPECT_EQ(InputText(), "") << "nor is the back-quote typed into it";
  Tap(KeyCode::BackQuote);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(MyInput::HandleList().empty());
  // Opens it a second time to try Escape. The listener counts openings and not closings, so the
  // total below is 2.
  Tap(KeyCode::BackQuote);
  Tap(KeyCode::Escape);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(MyInput::IsEnabled());
  EXPECT_EQ(opened, 2);
  // The listener refers to the local variable opened, so it has to be removed before the test
  // returns.
  Quillmoor::Event::EventMgr::RemoveListener<EventDefine_Dialog::Special::OnPlayerOpenConsole>();
}

TEST_F(ConsoleWindowTest, StaysShutWhileAnotherHandleIsHeld) {
  // Stands for some other part of the game that holds the input, which must keep the console from
  // opening.
  MyInput::Handle("event");
  Tap(KeyCode::BackQuote);
  EXPECT_FALSE(Shown());
  // A shut console owns no handle, so Escape must not hand back the one held by "event".
  Tap(KeyCode::Escape);
  EXPECT_EQ(MyInput::HandleList(), Strings{"event"}) << "closing a shut console returns nothing";
  MyInput::ReturnHandle("event");
  Tap(KeyCode::BackQuote);
  EXPECT_TRUE(Shown());
}

TEST_F(ConsoleWindowTest, HoldsTheGameInputWhileOpen) {
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<SpaceProbe>();
  Tap(KeyCode::BackQuote);
  // One press of the space bar gives both a character and a key. Text and key are queued for the
  // same frame, so the console gets its blank while the probe sees nothing.
  Input::TypeText(" ");
  Tap(KeyCode::Space);
  EXPECT_EQ(probe->seen, 0) << "a blank typed into the console does not end the turn";
  EXPECT_EQ(InputText(), " ");
  Tap(KeyCode::Escape);
  // The same key after closing reaches the probe, which shows that the zero above came from the
  // gate and not from a probe that never fires.
  Tap(KeyCode::Space);
  EXPECT_EQ(probe->seen, 1);
}

TEST_F(ConsoleWindowTest, TypesCompletesSubmitsAndRecalls) {
  Tap(KeyCode::BackQuote);
  Type("deck ad");
  EXPECT_EQ(Proposals(), (Strings{"add", "addall", "clear"}));
  Tap(KeyCode::Tab);
  EXPECT_EQ(InputText(), "deck add");
  EXPECT_EQ(renderer->inputField->caretPosition(), 8) << "the caret after the completed word";
  Type(" peasho");
  Tap(KeyCode::Tab);
  // The typed lower-case "peasho" is replaced by the member's own spelling, and the words before
  // it stay.
  EXPECT_EQ(InputText(), "deck add PeaShooter");
  Tap(KeyCode::Return);
  EXPECT_EQ(consoletests::Calls(), Strings{"deck add PeaShooter"});
  EXPECT_EQ(InputText(), "");
  EXPECT_TRUE(renderer->IsFocus());

  // A line that succeeds leaves just its grey echo; one that fails leaves the echo followed by the
  // error in red. Both kinds enter the history.
  Submit("jump");
  Submit("boom");
  EXPECT_EQ(Lines(), (Strings{"<color=#BBBBBB>deck add PeaShooter</color>", "<color=#BBBBBB>jump</color>",
                              "<color=#ff0000>未知命令: jump</color>", "<color=#BBBBBB>boom</color>",
                              "<color=#ff0000>命令执行失败: kaboom</color>"}));
  EXPECT_EQ(InputText(), "") << "a failed line clears the input too";
  EXPECT_EQ(console->console->commandHistory.historys, (Strings{"deck add PeaShooter", "jump", "boom"}));

  Strings recalled;
  // Two steps up from the empty line give "boom" and "jump"; two steps down give "boom" and then
  // the empty line again.
  for (KeyCode key : {KeyCode::UpArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::DownArrow}) {
    Tap(key);
    recalled.push_back(InputText());
  }
  EXPECT_EQ(recalled, (Strings{"boom", "jump", "boom", ""}));
  Tap(KeyCode::UpArrow);
  EXPECT_EQ(renderer->inputField->caretPosition(), 4) << "a recalled line has the caret at its end";
}

TEST_F(ConsoleWindowTest, TypesChineseAndShowsWhatIsComposed) {
  Tap(KeyCode::BackQuote);
  // Text still being composed is drawn in the field but is not part of its value, so InputText
  // stays empty until the characters are committed. Committing replaces the "ni" instead of adding
  // to it.
  Input::SetComposition("ni");
  Step();
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(renderer->inputField->textComponent->text(), "ni");
  Type("你好");
  EXPECT_EQ(InputText(), "你好");
  EXPECT_EQ(renderer->inputField->textComponent->text(), "你好");
}

TEST_F(ConsoleWindowTest, ReturnWhileShutDoesNothingAndOpeningClearsTheLine) {
  Tap(KeyCode::BackQuote);
  Type("win");
  Tap(KeyCode::Escape);
  // The line "win" was left in the field when the console closed, so a Return that still reached
  // it would run the command and write an echo.
  Tap(KeyCode::Return);
  EXPECT_TRUE(consoletests::Calls().empty());
  EXPECT_TRUE(Lines().empty());
  Tap(KeyCode::BackQuote);
  EXPECT_EQ(InputText(), "");
}

TEST_F(ConsoleWindowTest, EchoesEveryLogMessageInItsColourUnlessARuleIgnoresIt) {
  // The console has not been opened here, yet the messages must be in its log.
  engine::Log::Warning("careful");
  engine::Log::Error("broken");
  engine::Log::Info("fine");
  // A rule needs both type and prefix to match: "[Noise]" is dropped as Info but shown as Warning,
  // and "[Known]" is dropped as Error. Four of the six messages remain.
  engine::Log::Info("[Noise] every frame");
  engine::Log::Warning("[Noise] but a warning");
  engine::Log::Error("[Known] fault");
  EXPECT_EQ(Lines(), (Strings{"<color=#FFFF00>careful</color>", "<color=#FF0000>broken</color>",
                              "<color=#FFFFFF>fine</color>", "<color=#FFFF00>[Noise] but a warning</color>"}))
      << "shown or not, the console hears the log";
  // Reads the raw text of the oldest line, because Lines() strips the very stamp that is checked
  // here.
  const std::string stamped =
      renderer->content->lineQueue.front().Get()->GetComponentInChildren<engine::ui::Text>(true)->text();
  EXPECT_TRUE(std::regex_match(stamped, std::regex(R"(<color=#FFFF00>\[\d\d:\d\d:\d\d\]careful</color>)"))) << stamped;
}

TEST_F(ConsoleWindowTest, KeepsTheNewestFiftyLines) {
  Tap(KeyCode::BackQuote);
  for (int i = 1; i <= 51; ++i) engine::Log::Info("line " + std::to_string(i));
  Step();
  const Strings lines = Lines();
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.front(), "<color=#FFFFFF>line 2</color>");
  EXPECT_EQ(lines.back(), "<color=#FFFFFF>line 51</color>");
  Step();
  auto* scroll = renderer->content->scrollRect;
  // A normalized position of 0 is the bottom of the content, where the newest line stands.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f) << "scrolled to the newest line";
}

TEST_F(ConsoleWindowTest, TheProposalBoxFollowsTheCaret) {
  Tap(KeyCode::BackQuote);
  auto* box = engine::ui::EnsureRect(renderer->selector->gameObject());
  // Read before typing, as the fixed point from which the box's offset is measured.
  const glm::vec2 input = engine::ui::EnsureRect(renderer->inputField->gameObject())->anchoredPosition();
  Type("d");
  // With the fixed metrics one small letter moves the caret 5 units, so the box sits at 5 after
  // "d" and at 10 after "de", with a constant 20 in height.
  EXPECT_EQ(box->anchoredPosition(), input + glm::vec2(5, 20));
  EXPECT_EQ(Proposals().size(), 12u) << "every first word, ranked";
  Type("e");
  EXPECT_EQ(box->anchoredPosition(), input + glm::vec2(10, 20));
  // Completes the line to "deck x ", whose second word is unknown. The proposals go, but the box
  // keeps its "Edge" child, on which Proposals() relies when it skips the first one.
  Type("ck x ");
  EXPECT_TRUE(Proposals().empty()) << "an empty box off the word tree";
  EXPECT_EQ(renderer->selector->transform().children().front()->gameObject()->name(), "Edge");
}

TEST_F(ConsoleWindowTest, TheSimpleToggleShowsAndHidesItsObject) {
  engine::GameObject* shown = engine::GameObject::Create("Console Object");
  auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<GameConsoleController>();
  toggle->consoleGameObject = shown;
  // The object is hidden when the toggle runs its first frame, not when the field is assigned.
  Step();
  EXPECT_FALSE(shown->activeSelf()) << "hidden when it starts";
  // Its own object, beside the scene's console: the two read the same key.
  console->gameObject()->SetActive(false);
  Tap(KeyCode::BackQuote);
  EXPECT_TRUE(shown->activeSelf());
  // The toggle takes the input under the same handle name as the console window, and the second
  // press has to give it back.
  EXPECT_EQ(MyInput::CurrentHandleName, "Console");
  Tap(KeyCode::BackQuote);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(MyInput::IsEnabled());
}

}  // namespace
