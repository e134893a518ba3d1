/*
 * Exercises the event side of the console: opening an event by its id, proposing ids from the
 * loaded script, and the test panel's buttons. The fixture's panel collects the shown events, so a
 * count and the last entry prove what was opened; refusals are read from the captured log.
 */
#include <gtest/gtest.h>

#include "console/BattleCmds.h"
#include "console/CommandCollection.h"
#include "console/CommandParameterHintRegistry.h"
#include "console/GameCommands.h"
#include "console/TestPanel.h"
#include "framework/input/MyInput.h"
#include "events/EventsTestSupport.h"
#include "support/LogCapture.h"

namespace {

using Quillmoor::SimpleConsole::CommandCollection;
using Quillmoor::SimpleConsole::CommandParameterHintRegistry;

class EventCmdsTest : public eventtests::EventsTest {};

TEST_F(EventCmdsTest, EventsOpenShowsTheEventOfTheIdOrSaysWhyNot) {
  testsupport::LogCapture log;
  // An id made of blanks counts as empty and is refused before anything is shown.
  Game::ConsoleCmds::BattleCmds::OpenEventById(" ");
  EXPECT_TRUE(log.Contains("event id is empty"));
  Game::ConsoleCmds::BattleCmds::OpenEventById("a");
  ASSERT_EQ(panel.shown.size(), 1u);
  EXPECT_EQ(panel.Last().EventId, "a");
  EXPECT_EQ(manager->CurrentEventLayerId(), 0);

  // Removes the manager at once, with no frame in between, so the next call already runs without
  // one and must log instead of opening.
  engine::DestroyImmediate(manager->gameObject());
  Game::ConsoleCmds::BattleCmds::OpenEventById("a");
  EXPECT_TRUE(log.Contains("game event manager is null"));
}

TEST_F(EventCmdsTest, TheIdOfEventsOpenIsProposedFromTheScript) {
  Game::ConsoleCmds::RegisterGameCommands(CommandCollection::Shared());
  Game::ConsoleCmds::BattleCmds::RegisterEventConsoleHints();
  // Found by its registered type and method names, not by the typed words "events open".
  auto method = CommandCollection::Shared().FindMethod("BattleCmds", "OpenEventById");
  ASSERT_NE(method, nullptr);
  // Index 0 is the first parameter. The expected order is not alphabetical, so a provider that
  // sorted its ids would fail here.
  EXPECT_EQ(CommandParameterHintRegistry::GetCandidates(method.get(), 0),
            (std::vector<std::string>{"a", "keep", "b"}));
}

TEST_F(EventCmdsTest, TheTestPanelShowsItsEventAndFreesTheInput) {
  testsupport::LogCapture log;
  UseScript("test_panel");
  auto* testPanel = engine::GameObject::Create("TestPanel")->AddComponent<Game::ConsoleCmds::TestPanel>();
  testPanel->TESTEvent();
  ASSERT_EQ(panel.shown.size(), 1u);
  EXPECT_EQ(panel.Last().EventId, "graffiti_commission") << "shown without its condition";
  EXPECT_EQ(manager->CurrentEventLayerId(), 0);

  // Two handles are taken so that ClearInput has to empty the whole list, not just return the
  // latest.
  MyInput::Handle("Panel");
  MyInput::Handle("LOCK");
  testPanel->ClearInput();
  EXPECT_TRUE(MyInput::HandleList().empty());
  // Opening the settings must not show another event, so the count stays at 1.
  testPanel->OpenSetting();
  EXPECT_EQ(panel.shown.size(), 1u);

  engine::DestroyImmediate(manager->gameObject());
  testPanel->TESTEvent();
  EXPECT_TRUE(log.Contains("game event manager is null"));
}

}  // namespace
