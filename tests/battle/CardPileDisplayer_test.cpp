/*
 * Checks how a pile orders, fills and shows its cards, and how the card inventory removes records.
 * The end of a pile's list is its top: pushing appends there and popping takes from there, so the
 * next draw is the last card listed. The pile tests work on the piles built by the shared fixture,
 * while the inventory test stands alone. Removal in both goes by object identity, not by equal
 * content.
 */
#include "battle/CardPileDisplayer.h"

#include "battle/BattleTestSupport.h"
#include "battle/CardInventory.h"

namespace battletests {
namespace {

class RecordingListView : public battle::ICardListView {
 public:
  std::vector<CardPtr> cards;
  std::vector<CardPtr> defaultOrder;
  // Runs the resolver at once, so a test can compare the order a view would show by default;
  // without a resolver the given order stands.
  void Display(const std::vector<CardPtr>& shown, SortType sortType, SortResolver resolver) override {
    cards = shown;
    EXPECT_EQ(sortType, SortType::Default);
    defaultOrder = resolver ? resolver(shown) : shown;
  }
};

class PileTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    BuildDeck();
    pile = deck->drawPile;
  }
  battle::CardPileDisplayer* pile = nullptr;
};

TEST_F(PileTest, TheLastPushedIsTheTopAndRemovalTakesTheFirstOccurrence) {
  CardPtr a = Make(CardType::PeaShooter), b = Make(CardType::PeaShooter), c = Make(CardType::PeaShooter);
  for (auto& card : {a, b, c, a}) pile->PushCardFromBottom(card);
  pile->PushCardFromBottom(nullptr);
  EXPECT_EQ(pile->CardsCount(), 4);
  // From a, b, c, a the first a goes, leaving b, c, a; the pops then give a, c, b and, from the
  // empty pile, null. The null pushed above is not counted.
  EXPECT_TRUE(pile->RemoveCard(a));
  EXPECT_EQ(pile->GetCards(), (std::vector<CardPtr>{b, c, a}));
  EXPECT_FALSE(pile->RemoveCard(Make(CardType::PeaShooter)));
  EXPECT_FALSE(pile->RemoveCard(nullptr));
  EXPECT_EQ(pile->PopCard(), a);
  EXPECT_EQ(pile->PopCard(), c);
  EXPECT_EQ(pile->PopCard(), b);
  EXPECT_EQ(pile->PopCard(), nullptr);
  EXPECT_TRUE(pile->IsEmpty());
}

TEST_F(PileTest, ImmediateFillReplacesAndAMissingSourceEmpties) {
  pile->InitPile(MakeMany(CardType::PeaShooter, 3));
  EXPECT_EQ(pile->CardsCount(), 3);
  pile->InitPile(nullptr);
  EXPECT_TRUE(pile->IsEmpty());
}

TEST_F(PileTest, BatchedFillSpreadsOverFramesAndKeepsTheOldContentForAnEmptySource) {
  struct Case {
    int cards;
    int batch;
    int frames;
  };
  // Each full batch costs a frame: 20 cards in fours take 5. A batch of 0 acts as 1, so 3 cards
  // take 3 frames, while 5 cards never fill a batch of 10 and are in place before the first step.
  for (const Case row : {Case{20, 4, 5}, Case{3, 0, 3}, Case{5, 10, 0}}) {
    SCOPED_TRACE(row.cards);
    auto filling = Run(pile->InitPileAsync(MakeMany(CardType::PeaShooter, row.cards), row.batch));
    int frames = 0;
    while (filling.IsRunning()) {
      Step();
      ++frames;
    }
    EXPECT_EQ(frames, row.frames);
    EXPECT_EQ(pile->CardsCount(), row.cards);
  }
  // An empty source leaves the 5 cards of the last row, unlike `InitPile(nullptr)`, which empties
  // the pile.
  auto keeping = Run(pile->InitPileAsync({}, 4));
  EXPECT_FALSE(keeping.IsRunning());
  EXPECT_EQ(pile->CardsCount(), 5);
}

TEST_F(PileTest, TheListViewHidesTheDrawOrderUnlessThePlayerHoldsCompoundX) {
  RecordingListView view;
  Quillmoor::ScopedService<battle::ICardListView> installed(&view);
  CardPtr spell = Make(CardType::BloodForBlood), plantA = Make(CardType::PeaShooter), plantB = Make(CardType::PeaShooter),
          sunflower = Make(CardType::Sunflower);
  for (auto& card : {spell, plantA, sunflower, plantB}) {
    deck->drawPile->PushCardFromBottom(card);
    deck->discardPile->PushCardFromBottom(card);
  }
  const std::vector<CardPtr> byType{sunflower, plantA, plantB, spell};

  deck->drawPile->DisplayCardsUI();
  EXPECT_EQ(view.cards, (std::vector<CardPtr>{spell, plantA, sunflower, plantB}));
  EXPECT_EQ(view.defaultOrder, byType) << "by type, same types in pile order";

  ownedItem = Game::ITEM::ItemType::CompoundX;
  deck->drawPile->DisplayCardsUI();
  EXPECT_EQ(view.defaultOrder, (std::vector<CardPtr>{plantB, sunflower, plantA, spell})) << "next draw first";
  deck->discardPile->DisplayCardsUI();
  EXPECT_EQ(view.defaultOrder, byType) << "the discard pile is always by type";
}

TEST(CardInventory, RemovalIsByIdentityAndChangesAreAnnounced) {
  battle::CardInventory inventory;
  int changes = 0;
  inventory.AddInventoryChangeListener([&](const battle::CardInventory::Records&) { ++changes; });
  auto a = std::make_shared<Game::Cards::CardData>();
  auto b = std::make_shared<Game::Cards::CardData>();
  inventory.Init({a, b});
  EXPECT_EQ(changes, 1);
  inventory.RemoveCardsByReference({a->Clone()});
  inventory.RemoveCardsByReference({});
  EXPECT_EQ(changes, 1) << "equal content is not the same record";
  EXPECT_EQ(inventory.CardList.size(), 2u);
  // Naming b twice still gives one announcement, since it is made per call and not per entry.
  inventory.RemoveCardsByReference({b, b});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(inventory.CardList, battle::CardInventory::Records{a});
  inventory.RemoveCard(b);
  EXPECT_EQ(changes, 3) << "announced even when nothing was removed";
}

}  // namespace
}  // namespace battletests
