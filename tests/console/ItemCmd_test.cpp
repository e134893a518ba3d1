/*
 * Types the item command during a started run and checks the player's items afterwards: names
 * match in any case, and an unknown name fails. The fixture loads the item content and puts a
 * recording bar in place of the item bar service.
 */
#include <gtest/gtest.h>

#include "console/CommandCollection.h"
#include "console/CommandExecuter.h"
#include "console/CommandMachine.h"
#include "console/GameCommands.h"
#include "items/ItemsSubsystem.h"
#include "items/ItemsTestSupport.h"
#include "run/Player.h"
#include "run/RunTestSupport.h"

namespace {

using Game::ITEM::ItemType;
using Quillmoor::SimpleConsole::CommandCollection;

class ItemCmdTest : public runtests::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Game::ITEM::RegisterSubsystem();
    itemtests::LoadItemContent();
  }
  itemtests::RecordingBar bar;
  // Must follow bar, whose address it takes; destroyed in reverse order, the service goes before
  // the bar.
  Quillmoor::ScopedService<Game::ITEM::IItemBar> barService{&bar};
};

TEST_F(ItemCmdTest, ItemGivesTheNamedItemInAnyCaseOnce) {
  // Registration comes first because the machine is built from the commands found in the
  // collection.
  Game::ConsoleCmds::RegisterGameCommands(CommandCollection::Shared());
  Quillmoor::SimpleConsole::CommandMachine machine{CommandCollection::Shared().Commands()};
  Quillmoor::SimpleConsole::CommandExecuter executer{machine};
  StartRun();
  EXPECT_TRUE(executer.Execute("item cola").success);
  EXPECT_TRUE(rogue->player->OwnsItem(ItemType::Cola));
  // Success says that the command ran, not that an item was handed out: this call succeeds while
  // the acquire count stays at 1.
  EXPECT_TRUE(executer.Execute("item COLA").success);
  EXPECT_EQ(itemtests::ProbeLogic::acquires, 1) << "an owned item is not given again";
  EXPECT_EQ(rogue->player->data.itemData, std::vector<ItemType>{ItemType::Cola});
  EXPECT_FALSE(executer.Execute("item NoSuchItem").success);
}

}  // namespace
