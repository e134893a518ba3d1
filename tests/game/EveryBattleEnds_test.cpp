// Every authored battle, played by the bot of BattleBot.h, comes to an end: a
// win or a loss within the turn limit, never a board on which nothing happens
// any more. A few deck orders per battle here; bench/BattleEnds_bench.cpp plays
// sixty per battle and prints the win rate of each. And one seed is one
// battle: played twice, it gives the same board frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "game/BattleBot.h"
#include "support/EngineFixture.h"

namespace {

// Deck orders the win test of AuthoredBattles_test.cpp does not play.
constexpr unsigned kFirstDeckOrder = 3;
constexpr unsigned kDeckOrders = 3;

class EveryBattle : public testsupport::EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  }
  void TearDown() override {
    bot_.reset();
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  battlebot::BotOutcome Play(unsigned deckOrder, std::vector<std::uint64_t>* frames = nullptr) {
    if (!bot_) bot_ = std::make_unique<battlebot::BattleBot>();
    battlebot::BotBattle setup;
    setup.path = GetParam();
    setup.deckOrder = deckOrder;
    if (frames) setup.afterFrame = [frames] { frames->push_back(battlebot::BoardHash()); };
    return bot_->Play(setup);
  }

 private:
  std::unique_ptr<battlebot::BattleBot> bot_;
  std::filesystem::path previousRoot_;
};

TEST_P(EveryBattle, EndsInAWinOrALossWithinTheTurnLimit) {
  for (unsigned order = kFirstDeckOrder; order < kFirstDeckOrder + kDeckOrders; ++order) {
    const battlebot::BotOutcome outcome = Play(order);
    EXPECT_EQ(outcome.fault, "") << "deck order " << order;
    EXPECT_TRUE(outcome.Ended()) << "deck order " << order << ": still going after " << outcome.turns << " turns";
  }
}

TEST_P(EveryBattle, TheSameSeedPlaysTheSameBattleFrameForFrame) {
  std::vector<std::uint64_t> first, second;
  const battlebot::BotOutcome once = Play(kFirstDeckOrder, &first);
  const battlebot::BotOutcome again = Play(kFirstDeckOrder, &second);
  ASSERT_EQ(once.fault, "");
  EXPECT_EQ(once.turns, again.turns);
  EXPECT_EQ(once.won, again.won);
  const auto split = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  EXPECT_TRUE(split.first == first.end() && split.second == second.end())
      << "the boards part at frame " << (split.first - first.begin()) << " of " << first.size() << " and "
      << second.size();
}

INSTANTIATE_TEST_SUITE_P(Content, EveryBattle, ::testing::ValuesIn(battlebot::BattlePaths(THORNVALE_SOURCE_ASSETS)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return battlebot::AssetName(info.param);
                         });

}  // namespace
