// Items in a run: a new gain against a resumed save, and the answers the lower
// layers get about the run's items.
#include <gtest/gtest.h>

#include "cards/IItemQuery.h"
#include "cards/state/GameGloabalState.h"
#include "items/ItemsSubsystem.h"
#include "items/ItemsTestSupport.h"
#include "run/Player.h"
#include "run/RunTestSupport.h"

namespace itemtests {
namespace {

// Starts real runs with the item subsystem registered and the test content loaded, so items pass
// through starting, saving and resuming.
class ItemRunTest : public runtests::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Game::ITEM::RegisterSubsystem();
    LoadItemContent();
  }
  // Copies the numbers instead of keeping the record pointers. A snapshot of shared records would
  // change along with the deck and could not show a difference.
  std::vector<int> DeckMaxHealth() const {
    std::vector<int> values;
    for (const auto& record : rogue->player->data.inventoryData) values.push_back(record->MaxHealth);
    return values;
  }

  RecordingBar bar;
  // Holds the address of the bar, so it is declared after it and is destroyed first.
  Quillmoor::ScopedService<Game::ITEM::IItemBar> barService{&bar};
};

TEST_F(ItemRunTest, AGainTakesEffectOnceAndAResumedRunDoesNotRepeatIt) {
  StartRun();
  const int money = rogue->player->data.Money();
  const auto deck = DeckMaxHealth();
  rogue->player->AddItem(ItemType::Cola);
  rogue->player->AddItem(ItemType::VerdantBlessing);
  // The 300 comes from ProbeLogic::OnAcquire, which runs for a new gain of Cola.
  EXPECT_EQ(rogue->player->data.Money(), money + 300);
  EXPECT_EQ(ProbeLogic::acquires, 1);
  std::vector<int> blessed = deck;
  for (int& value : blessed) value += 5;
  EXPECT_EQ(DeckMaxHealth(), blessed);
  ASSERT_TRUE(rogue->SaveCurrent());

  ResumeFromSave();
  EXPECT_EQ(rogue->player->data.Money(), money + 300) << "no second payment";
  EXPECT_EQ(ProbeLogic::acquires, 1);
  // OnAdd ran once for the gain and once for the resume, while OnAcquire above stayed at 1.
  EXPECT_EQ(ProbeLogic::adds, 2);
  EXPECT_EQ(DeckMaxHealth(), blessed) << "the saved records already carry the bonus";
  // The flag is 5 and not 10: resuming must not stack the bonus on what the first player left in
  // this static state.
  EXPECT_EQ(Game::ITEM::GameGloabalState::FriendlyPlantMaxHealthBonus, 5);
  EXPECT_EQ(rogue->player->data.itemData, (std::vector<ItemType>{ItemType::Cola, ItemType::VerdantBlessing}));
  // Two items shown by two players make 4. Resuming does not take the first player's entries off
  // the bar.
  EXPECT_EQ(bar.shown.size(), 4u) << "each player showed its items";
}

TEST_F(ItemRunTest, TheLowerLayersAskTheRunsOwnItems) {
  const auto* query = Quillmoor::Service<Game::ITEM::IItemQuery>::Get();
  ASSERT_TRUE(query);
  EXPECT_FALSE(Game::ITEM::PlayerHasItem(ItemType::Chromosome)) << "no run yet";
  StartRun();
  rogue->player->AddItem(ItemType::Chromosome);
  EXPECT_TRUE(Game::ITEM::PlayerHasItem(ItemType::Chromosome));
  EXPECT_FALSE(Game::ITEM::PlayerHasItem(ItemType::QuanJiaFu));

  // Names match regardless of case, and the number of a known type is accepted as text. An unknown
  // name or number gives no value instead of a made-up type.
  EXPECT_EQ(query->ParseItemType("chromosome"), ItemType::Chromosome);
  EXPECT_EQ(query->ParseItemType("41"), ItemType::Chromosome);
  EXPECT_EQ(query->ParseItemType("NoSuchItem"), std::nullopt);
  EXPECT_EQ(query->ParseItemType("99"), std::nullopt);
  auto item = query->GetItemData(ItemType::Chromosome);
  ASSERT_TRUE(item);
  EXPECT_EQ(query->GetRichTextName(*item), "<size=130%><rainb>Chromosome</rainb></size>");
  EXPECT_EQ(query->GetDescription(*item), "测试用：Chromosome");
}

TEST_F(ItemRunTest, ThePoopChocolateDoublesThePlayersMaximumUntilItGoes) {
  StartRun();
  auto& data = rogue->player->data;
  const int base = data.BaseMaxHealth();
  rogue->player->AddItem(ItemType::PoopChocolate);
  EXPECT_EQ(data.MaxHealth(), 2 * base);
  // Health is filled to the doubled maximum first, so removing the item has to bring it down from
  // 2 * base to base without another SetHealth.
  data.SetHealth(2 * base);
  rogue->player->RemoveItem(ItemType::PoopChocolate);
  EXPECT_EQ(data.MaxHealth(), base);
  EXPECT_EQ(data.Health(), base) << "clamped at once";
}

}  // namespace
}  // namespace itemtests
