// What every usage shares: the attribute access on the card's own copy and the
// random draw from a list of card definitions.
#include "cards/CardUsage.h"

#include <gtest/gtest.h>

#include "CardRuntimeSupport.h"
#include "cards/CardConfig.h"
#include "cards/CardFactory.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

namespace {

using cardtests::CardRuntimeTest;
using Game::Cards::CardConfig;
using Game::Cards::CardType;
using Game::Cards::Usage::CardUsage;

class CardUsageTest : public CardRuntimeTest {};

// Writing an unknown key adds no attribute, and reading one gives 0 with a message.
TEST_F(CardUsageTest, AKeyTheCopyDoesNotCarryIsNeitherWrittenNorRead) {
  auto card = Make(CardType::SunSlash);
  ASSERT_TRUE(card->Usage());
  const size_t attributes = card->Usage()->Config->Attribute.cardAttributes.size();
  card->Usage()->SetVal("missing", 3);
  EXPECT_EQ(card->Usage()->Config->Attribute.cardAttributes.size(), attributes);
  EXPECT_EQ(card->Usage()->GetVal<int>("value"), 4);
  // Opened after SetVal, so the message found below belongs to the read.
  testsupport::LogCapture log;
  EXPECT_EQ(card->Usage()->GetVal<int>("missing"), 0);
  EXPECT_TRUE(log.Contains("Attribute missing not found"));
}

// GetRandomFrom removes what it returns from the list it is given. With no accepted entry it
// returns null and leaves the list alone.
TEST_F(CardUsageTest, ARandomDrawTakesOneAcceptedEntryOutOrNothingWhenNoneIsAccepted) {
  // The seed makes the draw order repeatable; the sort further down keeps the expectations
  // independent of that order.
  engine::Random::InitState(7);
  const CardUsage::ConfigList all = {Game::Cards::CardFactory::GetCardConfig(CardType::SunSlash),
                                     Game::Cards::CardFactory::GetCardConfig(CardType::BloodForBlood),
                                     Game::Cards::CardFactory::GetCardConfig(CardType::Repeater)};
  for (const auto& config : all) ASSERT_TRUE(config);
  auto isSkill = [](const CardConfig& c) { return c.CardClass == Game::Cards::CardClass::Skill; };

  // A working copy, because the draws shrink it while all stays as the reference.
  CardUsage::ConfigList list = all;
  EXPECT_EQ(CardUsage::GetRandomFrom(list, [](const CardConfig&) { return false; }), nullptr);
  EXPECT_EQ(list, all) << "nothing removed";

  std::vector<CardType> drawn;
  // Null ends the loop. Two of the three cards are skills, so the third call finds only Repeater,
  // which isSkill refuses.
  while (auto picked = CardUsage::GetRandomFrom(list, isSkill)) {
    EXPECT_TRUE(isSkill(*picked));
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0) << "taken out of the list";
    drawn.push_back(picked->CardType);
  }
  // Sorted by enumeration value, in which BloodForBlood comes before SunSlash.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<CardType>{CardType::BloodForBlood, CardType::SunSlash}));
  // The refused card must still be there after the last draw.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->CardType, CardType::Repeater);
}

}  // namespace
