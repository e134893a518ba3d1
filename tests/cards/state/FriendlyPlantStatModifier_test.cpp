/*
 * Checks that the health bonus for friendly plants is added once, when a record is created from
 * its configuration, and not again when that record is cloned. The bonus is static state read at
 * creation, so the order of setting it and creating records matters.
 */
#include "cards/state/FriendlyPlantStatModifier.h"

#include <gtest/gtest.h>

#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/CardsTestSupport.h"
#include "cards/state/GameGloabalState.h"
#include "support/EngineFixture.h"

namespace {

using Game::Cards::CardFactory;
using Game::Cards::CardType;
using Game::ITEM::GameGloabalState;

class FriendlyPlantStatModifierTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cardtests::UseContentSet("cards_runtime");
  }
};

TEST_F(FriendlyPlantStatModifierTest, ARecordMadeFromItsConfigurationTakesTheBonusACopyDoesNotTakeItAgain) {
  // Made before the bonus is set, to serve as the baseline for everything below.
  const auto plain = CardFactory::CreateCardData(CardType::PeaShooter);
  ASSERT_TRUE(plain);
  GameGloabalState::FriendlyPlantMaxHealthBonus = 5;
  const auto blessed = CardFactory::CreateCardData(CardType::PeaShooter);
  ASSERT_TRUE(blessed);
  EXPECT_EQ(blessed->MaxHealth, plain->MaxHealth + 5);
  EXPECT_EQ(blessed->Health(), plain->Health() + 5);
  // The bonus of 5 is still active here, so a clone that applied it would end up 10 above the
  // baseline.
  EXPECT_EQ(blessed->Clone()->MaxHealth, blessed->MaxHealth);

  // Without the walk of the run's records the retrofit reaches no record.
  Game::ITEM::FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(5);
  EXPECT_EQ(blessed->MaxHealth, plain->MaxHealth + 5);
}

}  // namespace
