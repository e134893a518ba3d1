// Every authored battle, played by the bot of BattleBot.h, comes to an end: a
// win or a loss within the turn limit, never a board on which nothing happens
// any more. A few deck orders per battle here; bench/BattleEnds_bench.cpp plays
// sixty per battle and prints the win rate of each. And one seed is one
// battle: played twice, it gives the same board frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/BattleBotTest.h"

namespace {

// Deck orders the win test of AuthoredBattles_test.cpp does not play: the first
// is played twice by the replay test, the others once, each test kept short
// enough for the sanitizer build.
constexpr unsigned kReplayedDeckOrder = 3;
constexpr unsigned kFirstDeckOrder = 4;
constexpr unsigned kDeckOrders = 2;

using battlebot::BattleBotTest;

class EveryBattle : public BattleBotTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryBattle, EndsInAWinOrALossWithinTheTurnLimit) {
  for (unsigned order = kFirstDeckOrder; order < kFirstDeckOrder + kDeckOrders; ++order) {
    const battlebot::BotOutcome outcome = Play(GetParam(), order);
    EXPECT_EQ(outcome.fault, "") << "deck order " << order;
    EXPECT_TRUE(outcome.Ended()) << "deck order " << order << ": still going after " << outcome.turns << " turns";
  }
}

TEST_P(EveryBattle, TheSameSeedPlaysTheSameBattleFrameForFrame) {
  std::vector<std::uint64_t> first, second;
  const battlebot::BotOutcome once = Play(GetParam(), kReplayedDeckOrder, &first);
  const battlebot::BotOutcome again = Play(GetParam(), kReplayedDeckOrder, &second);
  ASSERT_EQ(once.fault, "");
  EXPECT_TRUE(once.Ended()) << "still going after " << once.turns << " turns";
  EXPECT_EQ(once.turns, again.turns);
  EXPECT_EQ(once.won, again.won);
  const auto split = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  EXPECT_TRUE(split.first == first.end() && split.second == second.end())
      << "the boards part at frame " << (split.first - first.begin()) << " of " << first.size() << " and "
      << second.size();
}

// Deck orders that once ended on a board where nothing could happen any more:
// a warrior healing as fast as two shooters hurt it, a defeat zombie standing
// out of reach, a charmed wall and a sunflower that cannot hurt each other.
TEST_F(BattleBotTest, TheDeckOrdersThatOnceStoodStillEnd) {
  struct Case {
    const char* battle;
    unsigned deckOrder;
  };
  for (const Case& c : {Case{"BattleConfig/Court/Battle/court_strong_warrior", 5},
                        Case{"BattleConfig/Court/Battle/court_weak_3", 7},
                        Case{"BattleConfig/Court/Battle/court_strong_hyponShroomZombie", 79}}) {
    const battlebot::BotOutcome outcome = Play(c.battle, c.deckOrder);
    EXPECT_EQ(outcome.fault, "") << c.battle;
    EXPECT_TRUE(outcome.Ended()) << c.battle << " deck order " << c.deckOrder;
  }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryBattle, ::testing::ValuesIn(battlebot::BattlePaths(THORNVALE_SOURCE_ASSETS)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return battlebot::AssetName(info.param);
                         });

}  // namespace
