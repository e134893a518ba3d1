// The items tied to the rhythm of a battle: its start, the opening draw, every
// card drawn, merges, and the end of each action phase.
#include "battle/DeckUtils.h"
#include "framework/event/EventMgr.h"
#include "items/ItemBattleSupport.h"
#include "support/LogCapture.h"

namespace itemtests {
namespace {

namespace battle = Game::Scene::Battle;
using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;
using TurnHooks = ItemBattleTest;

TEST_F(TurnHooks, TheBattleStartAndTheOpeningDraw) {
  testsupport::LogCapture log;
  Own(ItemType::BottledSun);
  Own(ItemType::SnakeRing);
  // Read after both items are owned and before any event, so the rise of 2 can come only from the
  // events below.
  const int opening = deck->InitDrawCount;
  EventMgr::Trigger<Msg::OnInitialTurnStart>();
  EXPECT_EQ(Sun(), 2);
  EventMgr::Trigger<EventDefine_Game::BeforeDrawInitialCard>();
  EXPECT_EQ(deck->InitDrawCount, opening + 2);
  // One flash from each of the two items, so neither stayed silent or fired twice.
  EXPECT_EQ(flashes, 2);
  EXPECT_TRUE(log.Contains("BottleAddSun"));
}

TEST_F(TurnHooks, TheSolarPanelCountsCardsDrawnIntoTheHandOnly) {
  auto& item = Own(ItemType::SolarPanel);
  // One short of a payout: the next card drawn into the hand gives 1 sun and sets the counter back
  // to 0.
  item.SetCounter(14);
  // The pile has to last for the draw that pays, the draws that fill the hand and one more that
  // overflows it.
  battle::DeckUtils::AddCardsToDeck(MakeMany(CardType::PeaShooter, 14), battle::DeckPileType::DrawPile);
  StepSeconds(1.0f);
  deck->DrawSingleCard();
  StepSeconds(2.0f);
  EXPECT_EQ(Sun(), 1);
  EXPECT_EQ(item.Counter(), 0);
  EXPECT_EQ(flashes, 1);

  // Time is stepped after each draw, before the hand is counted again. These draws move the
  // counter too, so its value is read only once the hand is full.
  while (hand->GetCurrentCardCount() < deck->HandLimit()) {
    deck->DrawSingleCard();
    StepSeconds(1.0f);
  }
  const int counted = item.Counter();
  const auto discarded = deck->discardPile->GetCards().size();
  deck->DrawSingleCard();
  StepSeconds(2.0f);
  ASSERT_EQ(deck->discardPile->GetCards().size(), discarded + 1) << "a full hand sends it to the discard pile";
  EXPECT_EQ(item.Counter(), counted);
}

TEST_F(TurnHooks, AMerge) {
  struct Row {
    bool inBattle;
    Game::Cards::CardClass merged;
    bool enemy;
    int sun;
  };
  // Sun is paid only when all three conditions hold: in battle, a Creature, and not an enemy. Each
  // row after the first breaks exactly one of them.
  const Row rows[] = {{true, Game::Cards::CardClass::Creature, false, 1},
                      {false, Game::Cards::CardClass::Creature, false, 0},
                      {true, Game::Cards::CardClass::Skill, false, 0},
                      {true, Game::Cards::CardClass::Creature, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.inBattle) + " " + Quillmoor::EnumToString(row.merged));
    // Sun and flashes are compared as totals, so each row needs a fresh start; otherwise the 1 sun
    // of the first row would carry into the rows that expect 0.
    Fresh();
    Own(ItemType::HybridSeed);
    auto card = Make(CardType::PeaShooter, row.enemy);
    // Overwrites the class on the card's own record, so the Skill row differs from the others in
    // class and not in card type.
    card->cardData->CardClass = row.merged;
    Msg::OnCardMerged merged;
    merged.mergedCard = card.get();
    merged.isInBattle = row.inBattle;
    EventMgr::Trigger<Msg::OnCardMerged>(&merged);
    EXPECT_EQ(Sun(), row.sun);
    EXPECT_EQ(flashes, row.sun);
  }
}

TEST_F(TurnHooks, ThePillArmoursOnePlantAtTheEndOfEachPhase) {
  Own(ItemType::Pill);
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_EQ(flashes, 0) << "no plant on the lawn";
  Place(CardType::NormalZombie, 4, 0, true);
  Settle();
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_EQ(flashes, 0) << "enemies are not the player's";

  // Fixes which plants are picked, so the run is repeatable.
  engine::Random::InitState(34);
  CardDriver* plants[] = {Place(CardType::NutsWall, 0, 0, false), Place(CardType::NutsWall, 0, 1, false),
                          Place(CardType::PeaShooter, 0, 2, false)};
  Settle();
  for (int phase = 1; phase <= 6; ++phase) {
    ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
    int armour = 0;
    for (CardDriver* plant : plants) armour += Data(plant).Defence();
    // The sum over all plants is checked, since the pick is random: each phase adds 2 to a single
    // plant, so after phase 3 the total is 6 however it is spread.
    EXPECT_EQ(armour, 2 * phase);
  }
  // Only the six phases with a friendly plant flashed; the two earlier ones had no target.
  EXPECT_EQ(flashes, 6);
}

TEST_F(TurnHooks, TheWitherContractShufflesTwoWithersIntoTheNextBattlesDrawPile) {
  Own(ItemType::WitherContract);  // built as a restored run builds it: no card to remove asked for
  const auto before = deck->drawPile->GetCards().size();
  EventDefine_Game::OnBattleInit init;
  EventMgr::Trigger<EventDefine_Game::OnBattleInit>(&init);
  // The cards reach the pile over time, so the clock is stepped before counting.
  StepSeconds(1.0f);
  const auto cards = deck->drawPile->GetCards();
  ASSERT_EQ(cards.size(), before + 2);
  const auto withers = std::count_if(cards.begin(), cards.end(),
                                     [](const auto& card) { return card->cardData->CardType == CardType::Wither; });
  // Together with the growth of 2 above, this shows that the new cards are both Withers and that
  // the pile held none before.
  EXPECT_EQ(withers, 2);
  EXPECT_EQ(flashes, 1);
}

}  // namespace
}  // namespace itemtests
