#include <gtest/gtest.h>

#include "console/BattleCmds.h"
#include "console/CommandCollection.h"
#include "console/CommandParameterHintRegistry.h"
#include "console/GameCommands.h"
#include "events/EventsTestSupport.h"
#include "support/LogCapture.h"

namespace {

using Quillmoor::SimpleConsole::CommandCollection;
using Quillmoor::SimpleConsole::CommandParameterHintRegistry;

class EventCmdsTest : public eventtests::EventsTest {};

TEST_F(EventCmdsTest, EventsOpenShowsTheEventOfTheIdOrSaysWhyNot) {
  testsupport::LogCapture log;
  Game::ConsoleCmds::BattleCmds::OpenEventById(" ");
  EXPECT_TRUE(log.Contains("event id is empty"));
  Game::ConsoleCmds::BattleCmds::OpenEventById("a");
  ASSERT_EQ(panel.shown.size(), 1u);
  EXPECT_EQ(panel.Last().EventId, "a");
  EXPECT_EQ(manager->CurrentEventLayerId(), 0);

  engine::DestroyImmediate(manager->gameObject());
  Game::ConsoleCmds::BattleCmds::OpenEventById("a");
  EXPECT_TRUE(log.Contains("game event manager is null"));
}

TEST_F(EventCmdsTest, TheIdOfEventsOpenIsProposedFromTheScript) {
  Game::ConsoleCmds::RegisterGameCommands(CommandCollection::Shared());
  Game::ConsoleCmds::BattleCmds::RegisterEventConsoleHints();
  auto method = CommandCollection::Shared().FindMethod("BattleCmds", "OpenEventById");
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(CommandParameterHintRegistry::GetCandidates(method.get(), 0),
            (std::vector<std::string>{"a", "keep", "b"}));
}

}  // namespace
