// The event window over the event manager and a test script: what it shows,
// which options it greys, when it closes, and that it holds the input handle
// "event" exactly once while shown.
#include "ui/GameEventPanel.h"

#include <gtest/gtest.h>

#include "cards/describe/CardInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Text.h"
#include "events/EventsTestSupport.h"
#include "support/LogCapture.h"
#include "ui/UniButton.h"

namespace {

using Game::UI::GameEventPanel;
using Game::UI::UniButton;

// Connects a newly built window to the event manager and loads the script "options", so that the
// cases can display events by id and press the resulting buttons. The manager comes from the base
// fixture, so its SetUp has to run first.
class EventWindowTest : public eventtests::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    // This setting is static and would carry over into later tests, so TearDown switches it off
    // again.
    engine::ui::GlyphCache::UseFixedMetrics(true);
    window = GameEventPanel::Build(*engine::GameObject::Create("Scene"));
    manager->panel = window;
    UseScript("options");
    Step();
  }
  void TearDown() override {
    engine::ui::GlyphCache::UseFixedMetrics(false);
    EventsTest::TearDown();
  }
  // The live option buttons, in order.
  std::vector<UniButton*> Options() {
    // After a redisplay the buttons of the previous page can still be children until their
    // requested destruction is carried out, so those are left out. Each live child is expected to
    // hold a UniButton.
    std::vector<UniButton*> buttons;
    for (engine::Transform* child : window->optionParent->children())
      if (!child->gameObject()->IsDestroyRequested())
        buttons.push_back(child->gameObject()->GetComponentInChildren<UniButton>());
    return buttons;
  }
  // The first match wins if labels repeat. A missing label records a failure but lets the test go
  // on with null, so assert the result before using it where the label may be absent.
  UniButton* Option(const std::string& label) {
    for (UniButton* button : Options())
      if (button->Label() == label) return button;
    ADD_FAILURE() << "no option " << label;
    return nullptr;
  }
  static std::vector<std::string> Handles() { return MyInput::HandleList(); }

  GameEventPanel* window = nullptr;
};

TEST_F(EventWindowTest, ShowsTheEventWithItsOptionsGreyedAsTheScriptSays) {
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 0));
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->title->text(), "Crossroads");
  EXPECT_EQ(window->description->text(), "first page");
  std::vector<std::string> labels;
  for (UniButton* button : Options()) labels.push_back(button->Label());
  // The whole list is compared, so the order counts and greyed options such as "Locked" must be
  // listed too.
  EXPECT_EQ(labels, (std::vector<std::string>{"Stay", "Leave", "Refuse", "Look closer", "option_5", "Nothing", "Locked", "Odd",
                                              "Raise"}));
  UniButton* locked = Option("Locked");
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->button->interactable());
  EXPECT_EQ(locked->text->color(), locked->disabledTextColor);
  UniButton* stay = Option("Stay");
  EXPECT_TRUE(stay->button->interactable());
  EXPECT_EQ(stay->text->color(), engine::Color(1.0f, 0.96f, 0.86f, 1.0f)) << "the text keeps its own colour";
  EXPECT_EQ(Handles(), std::vector<std::string>{"event"});

  locked->button->Press();
  EXPECT_TRUE(window->IsShown()) << "a greyed option cannot be pressed";
  // Reads the length of the script's table Seen; it is still 0, so the press added no entry there.
  EXPECT_EQ(manager->LuaEnv()->Run("return #Seen", "t").values.at(0).integer, 0);
}

TEST_F(EventWindowTest, OptionsCloseStayOrRefreshAndTheHandleIsHeldOnce) {
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 0));
  Option("Stay")->button->Press();
  EXPECT_TRUE(window->IsShown()) << "an option that does not close keeps the window";
  Option("Refuse")->button->Press();
  EXPECT_TRUE(window->IsShown()) << "a failed option leaves the window open";

  Option("Look closer")->button->Press();
  Step();
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->description->text(), "second page");
  // The first page had nine options; a single one left shows that the new page replaced them and
  // did not add to them.
  ASSERT_EQ(Options().size(), 1u);
  EXPECT_EQ(Handles(), std::vector<std::string>{"event"}) << "a redisplay takes no second handle";

  // One close has to be enough to enable input again, which would fail if the redisplay had taken
  // the handle twice.
  Option("Back")->button->Press();
  EXPECT_FALSE(window->IsShown());
  EXPECT_TRUE(MyInput::IsEnabled()) << "closing gives input back";
}

// An event the player could not leave would keep input locked.
TEST_F(EventWindowTest, AnEventWithNothingToChooseGetsALeaveButton) {
  // Created before the event is displayed, because the line is logged while the window is being
  // filled.
  testsupport::LogCapture log;
  ASSERT_TRUE(manager->DebugDisplayEventById("plain", 0));
  ASSERT_EQ(Options().size(), 1u);
  EXPECT_EQ(Options()[0]->Label(), GameEventPanel::LeaveLabel);
  EXPECT_TRUE(log.Contains("[GameEventPanel] Event plain offers no option that can be chosen; a leave button is shown."));
  Options()[0]->button->Press();
  EXPECT_FALSE(window->IsShown());
  EXPECT_TRUE(MyInput::IsEnabled());

  // Uses the same window again, which also shows that the added leave button does not carry over
  // to the next event.
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 0));
  for (UniButton* button : Options()) EXPECT_NE(button->Label(), GameEventPanel::LeaveLabel) << "only when needed";
}

TEST_F(EventWindowTest, TheOneButtonFormRunsItsActionBeforeClosing) {
  // Starts false, so a true value later proves two things: the action ran, and the window was
  // still shown at that moment.
  bool shownWhileRunning = false;
  // Called on the window itself, with no script event behind it, yet it takes and returns the
  // input handle like a displayed event.
  window->DisplaySimple("绘画完成", "done", "", "继续", [&] { shownWhileRunning = window->IsShown(); });
  ASSERT_EQ(Options().size(), 1u);
  EXPECT_EQ(window->title->text(), "绘画完成");
  EXPECT_EQ(Handles(), std::vector<std::string>{"event"});
  Options()[0]->button->Press();
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(window->IsShown());
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(EventWindowTest, HoveringDescribesOnlyWhatTheOptionTextRefersTo) {
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 0));
  auto plain = Option("Stay")->GetMessage();
  // Null and an empty list both count as nothing to describe.
  EXPECT_TRUE(!plain || plain->empty()) << "no references, no entries";
  UniButton* button = Option("Stay");
  // Fills the live button again with a text that holds a reference in braces, so the message can
  // be compared before and after without another event.
  button->Init("Plant a {CardType.PeaShooter}", {}, true);
  auto referring = button->GetMessage();
  ASSERT_TRUE(referring);
  EXPECT_FALSE(referring->empty()) << "the referenced card is described";
  auto* hover = button->GetComponent<Game::UI::CardInfo>();
  ASSERT_TRUE(hover) << "the option is a hover target of the description windows";
  // Compares identity: the hover component must point to this very button, seen through its
  // IDescriberMessage base.
  EXPECT_EQ(hover->imessage, static_cast<Game::UI::IDescriberMessage*>(button));
}

TEST_F(EventWindowTest, WithoutTheManagerClicksDoNothingAndAGoneWindowGivesInputBack) {
  ASSERT_TRUE(manager->DebugDisplayEventById("opts", 0));
  // Fetched while the manager still exists; the button belongs to the window, so it outlives the
  // manager's object.
  UniButton* leave = Option("Leave");
  engine::DestroyImmediate(manager->gameObject());
  leave->button->Press();
  EXPECT_TRUE(window->IsShown());
  // The window is still shown here and so still holds its handle. Input can therefore only come
  // back through the window's destruction, not through an ordinary close.
  engine::DestroyImmediate(window->gameObject());
  EXPECT_TRUE(MyInput::IsEnabled()) << "a window that goes with its scene never leaves input locked";
}

}  // namespace
