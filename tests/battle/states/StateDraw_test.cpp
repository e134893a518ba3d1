/*
 * Checks the draw that offers the top three cards of the draw pile, gives the picked one to the
 * hand and discards the others. A recording chooser is registered as a service and keeps the
 * callback it is handed, so a test can look at the piles while the choice is open and then answer
 * as the player would. The fixture points the state at the deck's own two piles, which start
 * empty, so each count in a test comes from its own Fill calls.
 */
#include "battle/states/StateDraw.h"

#include <algorithm>

#include "battle/CardPileDisplayer.h"
#include "battle/HandManager.h"
#include "battle/states/BattleStatesSupport.h"
#include "framework/Service.h"

namespace battletests {
namespace {

// Remembers what it was asked to show; the test picks as the player would.
class RecordingChooser : public battle::IDrawCardChooser {
 public:
  void ShowUI() override { shown = true; }
  // Does not answer at once: the offer stays open until the test calls `pick`, and may be answered
  // more than once.
  void Select(const std::vector<CardPtr>& cards, OnCardSelect onSelect) override {
    offered = cards;
    pick = std::move(onSelect);
  }
  void CloseUI() override { shown = false; }

  bool shown = false;
  std::vector<CardPtr> offered;
  OnCardSelect pick;
};

class StateDrawTest : public BattleStatesTest {
 protected:
  void SetUp() override {
    BattleStatesTest::SetUp();
    BuildBattle();
    StartBattle(ConfigWithWaves({battle::BattleConfig::Turn{}, battle::BattleConfig::Turn{}}));
    // The tests compare whole piles, so a card left from the start of the battle would spoil them.
    ASSERT_TRUE(deck->drawPile->IsEmpty() && hand->GetAllHandsCard().empty()) << "an empty deck";
    draw = engine::FindObjectOfType<battle::StateDraw>();
    ASSERT_TRUE(draw);
    draw->drawPile = deck->drawPile;
    draw->discardPile = deck->discardPile;
  }
  // Cards named by number, pushed in order: the last one is the top.
  std::vector<CardPtr> Fill(battle::CardPileDisplayer* pile, int count) {
    std::vector<CardPtr> cards = MakeMany(CardType::PeaShooter, count);
    for (const auto& card : cards) pile->PushCardFromBottom(card);
    return cards;
  }
  // Compares the card pointers, since the cards made by Fill are of one type and can be told apart
  // only by identity.
  static bool Holds(const std::vector<CardPtr>& cards, const CardPtr& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
  }

  battle::StateDraw* draw = nullptr;
  RecordingChooser chooser;
};

TEST_F(StateDrawTest, ThePickOfTheTopThreeJoinsTheHandAndTheRestGoToTheDiscardPile) {
  Quillmoor::ScopedService<battle::IDrawCardChooser> registered(&chooser);
  const auto drawn = Fill(deck->drawPile, 5);
  draw->DrawCardChooseOne();
  ASSERT_TRUE(chooser.shown);
  ASSERT_EQ(chooser.offered, (std::vector<CardPtr>{drawn[4], drawn[3], drawn[2]})) << "from the top down";
  // The offered cards have already left the pile while the choice is open.
  EXPECT_EQ(deck->drawPile->GetCards(), (std::vector<CardPtr>{drawn[0], drawn[1]}));

  chooser.pick(drawn[3]);
  // Must have no effect: the hand ends with one card, and drawn[4] lies in the discard pile with
  // drawn[2], in the order of the offer.
  chooser.pick(drawn[4]);  // a second click on the same offer
  StepSeconds(1.0f);
  EXPECT_FALSE(chooser.shown);
  const auto held = hand->GetAllHandsCard();
  EXPECT_EQ(held.size(), 1u);
  EXPECT_TRUE(Holds(held, drawn[3]));
  EXPECT_EQ(deck->discardPile->GetCards(), (std::vector<CardPtr>{drawn[4], drawn[2]}));
  EXPECT_EQ(Current(), stateDefault);
}

TEST_F(StateDrawTest, ARunOutDrawPileTakesInTheDiscardPileAndFewerCardsAreOfferedWhenFewAreLeft) {
  Quillmoor::ScopedService<battle::IDrawCardChooser> registered(&chooser);
  struct Row {
    int inDraw, inDiscard;
    size_t offered;
  };
  // With 1 and 3 cards, the discard pile is taken in, three of the four are offered and one stays
  // in a pile. With 0 and 2, both are offered. With 0 and 0, there is no offer at all.
  for (Row row : {Row{1, 3, 3}, Row{0, 2, 2}, Row{0, 0, 0}}) {
    // Labels the rows 13, 2 and 0 in failure messages.
    SCOPED_TRACE(row.inDraw * 10 + row.inDiscard);
    deck->drawPile->Clear();
    deck->discardPile->Clear();
    // Assigned in place, so the address registered as the service stays valid while the old offer
    // is forgotten.
    chooser = RecordingChooser{};
    const auto drawn = Fill(deck->drawPile, row.inDraw);
    const auto discarded = Fill(deck->discardPile, row.inDiscard);
    draw->DrawCardChooseOne();
    ASSERT_EQ(chooser.offered.size(), row.offered);
    EXPECT_EQ(chooser.shown, row.offered > 0) << "nothing to choose from shows no chooser";
    if (row.inDraw) {
      // The card left in the draw pile is offered before those taken in from the discard pile.
      EXPECT_EQ(chooser.offered.front(), drawn.back());
    }
    for (const auto& card : chooser.offered) {
      EXPECT_TRUE(Holds(drawn, card) || Holds(discarded, card));
    }
    // Offered cards are in neither pile until the pick, so they are added to the sum: 3 + 1 equals
    // 1 + 3 in the first row.
    EXPECT_EQ(deck->drawPile->CardsCount() + deck->discardPile->CardsCount() + static_cast<int>(row.offered),
              row.inDraw + row.inDiscard)
        << "every card is somewhere";
  }
}

// No service is registered here. One card in the draw pile is too few for an offer of three, so
// the unchanged piles also show that the discard pile is not taken in before the chooser is looked
// up.
TEST_F(StateDrawTest, WithoutAChooserThePilesStayAsTheyWere) {
  const auto drawn = Fill(deck->drawPile, 1);
  const auto discarded = Fill(deck->discardPile, 2);
  draw->DrawCardChooseOne();
  EXPECT_EQ(deck->drawPile->GetCards(), drawn);
  EXPECT_EQ(deck->discardPile->GetCards(), discarded);
  EXPECT_TRUE(hand->GetAllHandsCard().empty());
}

}  // namespace
}  // namespace battletests
