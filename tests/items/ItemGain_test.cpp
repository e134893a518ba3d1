// The items with a one-time effect on gain and the ones that end with a won
// battle, in a run over the authored item assets: a gain acts once, a resumed
// run never acts again, and the contracts go at the first win after the gain.
#include <gtest/gtest.h>

#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/state/GameGloabalState.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "items/ItemManager.h"
#include "items/ItemsSubsystem.h"
#include "items/ItemsTestSupport.h"
#include "run/Player.h"
#include "run/RunTestSupport.h"
#include "skills/CS_Dirty.h"

namespace itemtests {
namespace {

namespace battle = Game::Scene::Battle;
using State = Game::ITEM::GameGloabalState;

// The card picker: remembers each opening, answers when told.
class AnsweringPicker : public battle::ICardPicker {
 public:
  // Keeps the callback with what was offered, so a test can inspect an opening first and answer it
  // later, at a moment it chooses.
  struct Opening {
    std::vector<CardPtr> cards;
    std::string hint;
    int minSelect, maxSelect;
    bool cancellable;
    Confirm confirm;
  };
  void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType sortType, int minSelect,
                        int maxSelect, const std::string& hint, bool allowManualCancel, std::function<void()>) override {
    EXPECT_EQ(sortType, SortType::ByType);
    openings.push_back({cards, hint, minSelect, maxSelect, allowManualCancel, std::move(onConfirm)});
  }
  std::vector<Opening> openings;
};

class ItemGainTest : public runtests::RunTest {
 protected:
  // The asset root must be set before the item config is loaded, since the load reads the authored
  // assets under it.
  void SetUp() override {
    RunTest::SetUp();
    Game::ITEM::RegisterSubsystem();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    Game::Cards::ConfigLoader::LoadItemConfig();
  }
  // These helpers go through the run's player on each call instead of keeping a reference, so they
  // also hold after ResumeFromSave.
  Game::Rogue::PlayerData& Data() { return rogue->player->data; }
  size_t DeckSize() { return rogue->player->Inventory()->CardList.size(); }
  bool Owns(ItemType type) { return Game::ITEM::ItemManager::Of(rogue->player.get())->IsContainsItem(type); }
  // Runs the win coroutine for at most 60 steps, so a listener that never ends fails the test
  // instead of hanging it. The ASSERT leaves this helper only; the calling test goes on.
  void Win() {
    auto won = rogue->StartCoroutine(Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameWinCoroutine>());
    for (int i = 0; i < 60 && won.IsRunning(); ++i) Step();
    ASSERT_FALSE(won.IsRunning());
  }
  void NewBattle() {
    EventDefine_Game::OnBattleInit init;
    Quillmoor::Event::EventMgr::Trigger<EventDefine_Game::OnBattleInit>(&init);
  }

  RecordingBar bar;
  // Declared after the bar it points to, so it is taken down before the bar; the same holds for
  // the picker below.
  Quillmoor::ScopedService<Game::ITEM::IItemBar> barService{&bar};
  AnsweringPicker picker;
  Quillmoor::ScopedService<battle::ICardPicker> pickerService{&picker};
};

TEST_F(ItemGainTest, GainingActsOnceAndAResumedRunNeverActsAgain) {
  StartRun();
  const int money = Data().Money();
  const size_t deck = DeckSize();

  rogue->player->AddItem(ItemType::MemoryStick);
  StepFrames(2);
  EXPECT_EQ(Data().Money(), money + 300);

  rogue->player->AddItem(ItemType::WitherContract);
  ASSERT_EQ(picker.openings.size(), 1u);
  EXPECT_EQ(picker.openings[0].hint, "Select 1 card to remove");
  EXPECT_EQ(picker.openings[0].cards.size(), deck);
  EXPECT_FALSE(picker.openings[0].cancellable);
  EXPECT_EQ(picker.openings[0].minSelect, 1);
  EXPECT_EQ(picker.openings[0].maxSelect, 1);
  picker.openings[0].confirm({picker.openings[0].cards[0]});
  StepFrames(2);
  EXPECT_EQ(DeckSize(), deck - 1);

  rogue->player->AddItem(ItemType::Poop);
  ASSERT_EQ(picker.openings.size(), 2u);
  EXPECT_EQ(picker.openings[1].hint, "请选择一张植物牌获得肮脏攻击");
  for (const auto& card : picker.openings[1].cards) {
    EXPECT_FALSE(card->cardData->IsEnemy);
    EXPECT_EQ(card->cardData->CardClass, Game::Cards::CardClass::Creature);
  }
  ASSERT_FALSE(picker.openings[1].cards.empty());
  auto chosen = picker.openings[1].cards[0];
  picker.openings[1].confirm({chosen});
  StepFrames(2);
  EXPECT_TRUE(chosen->SkillManager()->IsContainsSkill<Game::Cards::Skill::CS_Dirty>());
  // Looks for the very record of the chosen card in the deck. Had the picker been given copies,
  // the skill would sit on a copy and this count would be 0.
  const auto dirty = std::count_if(rogue->player->Inventory()->CardList.begin(), rogue->player->Inventory()->CardList.end(),
                                   [&](const auto& record) { return record == chosen->cardData; });
  EXPECT_EQ(dirty, 1) << "the deck's own record carries the skill";

  rogue->player->AddItem(ItemType::UsurySunDebt);
  EXPECT_EQ(State::FriendlySunPerTurnBonus, -1);
  // Saved with all four effects done, so anything that acts again after the resume shows: 300 more
  // money, one card fewer, a third opening or a sun bonus of -2.
  ASSERT_TRUE(rogue->SaveCurrent());
  const int moneyAfter = Data().Money();

  ResumeFromSave();
  StepFrames(3);
  EXPECT_EQ(Data().Money(), moneyAfter) << "no second payment";
  EXPECT_EQ(DeckSize(), deck - 1) << "no second removal";
  EXPECT_EQ(picker.openings.size(), 2u) << "no picker opened for a restored item";
  EXPECT_EQ(State::FriendlySunPerTurnBonus, -1) << "the debt counted once";
  for (ItemType type : {ItemType::MemoryStick, ItemType::WitherContract, ItemType::Poop, ItemType::UsurySunDebt})
    EXPECT_TRUE(Owns(type)) << Quillmoor::EnumToString(type);
}

TEST_F(ItemGainTest, TheContractsEndAtTheFirstWinAndTheOtherWinListenersStillRun) {
  StartRun();
  rogue->player->AddItem(ItemType::UsurySunDebt);
  rogue->player->AddItem(ItemType::WitherContract);
  ASSERT_EQ(picker.openings.size(), 1u);
  picker.openings[0].confirm({});  // any answer ends the wait
  rogue->player->AddItem(ItemType::BurningBlood);
  // Starts at 1 so that the first heal of 5 ends at 6, which the maximum checked below must have
  // room for.
  Data().SetHealth(1);
  const int hurt = Data().Health();
  ASSERT_GE(Data().MaxHealth(), 6) << "room for a whole heal";
  ASSERT_TRUE(rogue->SaveCurrent());
  // The battle starts from the save, so the contracts that end below are restored ones, not
  // freshly gained.
  ResumeFromSave();

  NewBattle();
  EXPECT_TRUE(Owns(ItemType::WitherContract)) << "the set-up does not end it";
  Win();
  EXPECT_FALSE(Owns(ItemType::UsurySunDebt));
  EXPECT_FALSE(Owns(ItemType::WitherContract));
  EXPECT_EQ(State::FriendlySunPerTurnBonus, 0) << "the sun given back";
  EXPECT_EQ(Data().itemData, (std::vector<ItemType>{ItemType::BurningBlood}));
  EXPECT_EQ(Data().Health(), hurt + 5) << "the blood listens after the debt and still heals";
  Win();
  // The first win brought -1 back to 0; giving the sun back again would show as 1.
  EXPECT_EQ(State::FriendlySunPerTurnBonus, 0) << "given back once";
  // The second heal is not guaranteed room, so the expected health stops at the maximum.
  EXPECT_EQ(Data().Health(), std::min(hurt + 10, Data().MaxHealth()));
}

TEST_F(ItemGainTest, AnEmptyOrPlantlessDeckOpensNoPicker) {
  StartRun();
  auto* deck = rogue->player->Inventory();
  for (const auto& record : deck->CardList)
    if (record->CardClass == Game::Cards::CardClass::Creature) {
      // The card is built on the deck's own record, so the skill given to it counts for the deck
      // and leaves the Poop no plant to offer.
      auto card = Game::Cards::CardFactory::CreateCard(record);
      card->SkillManager()->AddCardSkill("DirtyAttack", true);
    }
  rogue->player->AddItem(ItemType::Poop);
  EXPECT_TRUE(picker.openings.empty()) << "every plant already fights dirty";
  // Empties the deck, so the next item has no card to remove; its check also relies on the
  // openings still being empty from the one above.
  deck->Init({});
  rogue->player->AddItem(ItemType::WitherContract);
  EXPECT_TRUE(picker.openings.empty());
}

}  // namespace
}  // namespace itemtests
