/*
 * Checks how gifted cards reach a pile and which flight the panel is asked for. A card that no
 * pile accepts gets no flight, so the tests compare the pile contents with the flights recorded by
 * the panel. The draw and discard piles are there after BuildDeck, while the inventory pile is
 * reached through the installed player service, and each test sets up just the targets it needs.
 * Refusals are read from a false return or from the captured log.
 */
#include "battle/DeckUtils.h"

#include "battle/BattleTestSupport.h"
#include "battle/CardInventory.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using battle::DeckPileType;
using battle::DeckUtils;

class InventoryPlayer : public battle::IBattlePlayer {
 public:
  battle::CardInventory inventory;
  int Health() const override { return 1; }
  void SetHealth(int) override {}
  int MaxHealth() const override { return 1; }
  battle::CardInventory* GetPlayerCardInventory() override { return &inventory; }
};

class DeckUtilsTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    UsePanel();
  }
};

TEST_F(DeckUtilsTest, WithoutABattleTheDrawPileIsNotAvailable) {
  testsupport::LogCapture log;
  DeckUtils::AddCardToDeck(Make(CardType::PeaShooter), glm::vec3(0.0f), DeckPileType::DrawPile, 0.5f);
  EXPECT_TRUE(log.Contains("[DeckUtils] Draw pile is not available"));
  EXPECT_TRUE(panel.flights.empty());
  EXPECT_FALSE(DeckUtils::TryAddCardToPile(Make(CardType::PeaShooter), DeckPileType::DiscardPile));
  EXPECT_TRUE(log.Contains("[DeckUtils] Discard pile is not available"));
  EXPECT_FALSE(DeckUtils::TryAddCardToPile(Make(CardType::PeaShooter), DeckPileType::InventoryPile));
  EXPECT_TRUE(log.Contains("[DeckUtils] Player inventory is not available"));
  // The cast forces a value outside the supported piles, and the number itself has to appear in
  // the message.
  EXPECT_FALSE(DeckUtils::TryAddCardToPile(Make(CardType::PeaShooter), static_cast<DeckPileType>(7)));
  EXPECT_TRUE(log.Contains("[DeckUtils] Unsupported deck pile type: 7"));
  // A null card is reported as such even though there is no draw pile either.
  EXPECT_FALSE(DeckUtils::TryAddCardToPile(nullptr, DeckPileType::DrawPile));
  EXPECT_TRUE(log.Contains("[DeckUtils] Card is null"));
}

TEST_F(DeckUtilsTest, AListWithAMissingEntryAddsAndFliesOnlyTheRealCards) {
  BuildDeck();
  CardPtr a = Make(CardType::PeaShooter), b = Make(CardType::BloodForBlood);
  // The null in the middle is skipped without ending the loop: b still lands behind a, and both
  // share one list flight.
  DeckUtils::AddCardsToDeck({a, nullptr, b}, DeckPileType::DiscardPile);
  EXPECT_EQ(deck->discardPile->GetCards(), (std::vector<CardPtr>{a, b}));
  ASSERT_EQ(panel.flights.size(), 1u);
  EXPECT_EQ(panel.flights[0].kind, "list");
  EXPECT_EQ(panel.flownCards, (std::vector<CardPtr>{a, b}));
  EXPECT_EQ(panel.flights[0].to, battle::ICardTweenPanel::DiscardPilePos);
}

TEST_F(DeckUtilsTest, CardsThatCouldNotBeAddedDoNotFly) {
  testsupport::LogCapture log;
  DeckUtils::AddCardsToDeck({Make(CardType::PeaShooter), Make(CardType::PeaShooter)}, glm::vec3(1.0f),
                            DeckPileType::DrawPile);
  EXPECT_TRUE(panel.flights.empty()) << "no battle: nothing reached a pile";
  // One error per card, so the first refusal does not stop the second attempt.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(DeckUtilsTest, GiftsToTheRunDeckAddTheRecordAndFlyToTheInventory) {
  // No deck is built here, since the inventory pile depends on the player service alone.
  InventoryPlayer player;
  Quillmoor::ScopedService<battle::IBattlePlayer> installed(&player);
  DeckUtils::AddCardToDeck(CardType::Repeater, glm::vec3(0.0f, 1.0f, 0.0f), DeckPileType::InventoryPile, 0.25f);
  ASSERT_EQ(player.inventory.CardList.size(), 1u);
  EXPECT_EQ(player.inventory.CardList[0]->CardType, CardType::Repeater);
  ASSERT_EQ(panel.flights.size(), 1u);
  EXPECT_EQ(panel.flights[0].kind, "one from world");
  EXPECT_EQ(panel.flights[0].to, battle::ICardTweenPanel::InventoryPilePos);
  EXPECT_FLOAT_EQ(panel.flights[0].delay, 0.25f);

  DeckUtils::AddCardToDeck(CardType::Repeater, DeckPileType::InventoryPile, 9.0f);
  EXPECT_EQ(panel.flights.back().kind, "list") << "without a position the list flight is used";
}

TEST_F(DeckUtilsTest, ATypeWithoutADefinitionMakesNoCard) {
  // With the deck in place, an empty draw pile can only come from the missing definition.
  BuildDeck();
  testsupport::LogCapture log;
  DeckUtils::AddCardToDeck(CardType::Wither, glm::vec3(0.0f), DeckPileType::DrawPile, 0.0f);
  EXPECT_TRUE(log.Contains("[DeckUtils] Failed to create card data for Wither"));
  EXPECT_TRUE(deck->drawPile->IsEmpty());
  EXPECT_TRUE(panel.flights.empty());
}

}  // namespace
}  // namespace battletests
