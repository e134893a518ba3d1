// A whole run of the first map played headless by the run driver on a fixed
// seed: it is won, and played again with the game torn down and continued from
// the save file at checkpoints of the run, it ends in the same state (deck,
// items, money, health, map) as the run that was never interrupted. The
// checkpoints are split over shards that run side by side; each plays the runs
// of one or two seeds twice, minutes even headless, so these tests are a
// program of their own with a longer limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Paths.h"
#include "game/RunDriver.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "support/EngineFixture.h"

namespace {

using rundriver::RunOutcome;
using rundriver::RunSetup;

constexpr int kSeed = 37;

std::string Describe(const RunOutcome& run) {
  std::ostringstream out;
  out << (run.won ? "won" : run.lost ? "lost" : "unfinished") << ", " << run.fights.size() << " fights, "
      << run.checkpoints.size() << " checkpoints, " << run.resumes << " resumes, deck " << run.deckSize << ", money "
      << run.money << ", health " << run.health;
  if (!run.fault.empty()) out << ", fault: " << run.fault;
  for (const auto& fight : run.fights)
    out << "\n  " << fight.battle << ": " << fight.healthBefore << " -> " << fight.healthAfter << " in " << fight.turns
        << " turns" << (fight.won ? "" : " (not won)");
  return out.str();
}

class WholeRun : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  }
  void TearDown() override {
    driver_.reset();
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }
  RunOutcome Play(const RunSetup& setup) {
    driver_ = std::make_unique<rundriver::RunDriver>();
    return driver_->Play(setup);
  }

 private:
  std::unique_ptr<rundriver::RunDriver> driver_;
  std::filesystem::path previousRoot_;
};

// A few seeds, so that no single draw decides it: half of them at least are
// won (the driver wins about half to two thirds of its runs), each won run
// ends with the boss and goes on to the second map, and at least one of them
// passes through every kind of scene a run of the first map has.
TEST_F(WholeRun, TheDriverWinsASeededRunThroughEveryKindOfScene) {
  using Game::Scene::SceneType;
  const int seeds[] = {1, 2, 3, 4, 5, 6};
  const std::set<SceneType> kinds = {SceneType::Start, SceneType::OverWorld, SceneType::Battle,
                                     SceneType::CardOption, SceneType::Store, SceneType::Fire,
                                     SceneType::Chest, SceneType::Lake};
  int won = 0;
  bool everyKind = false;
  std::ostringstream runs;
  for (int seed : seeds) {
    RunSetup setup;
    setup.seed = seed;
    const RunOutcome run = Play(setup);
    runs << "\nseed " << seed << ": " << Describe(run);
    // A run the driver could not finish (the bot stalled in a battle) counts as not won.
    if (!run.won) continue;
    EXPECT_TRUE(run.fault.empty()) << "seed " << seed << ": " << Describe(run);
    ++won;
    ASSERT_FALSE(run.fights.empty());
    EXPECT_EQ(run.fights.back().kind, Game::Scene::Battle::BattleType::Boss) << "seed " << seed;
    EXPECT_EQ(run.end.mapIndex, 1) << "seed " << seed << ": the run goes on to the second map";
    EXPECT_FALSE(run.checkpoints.empty()) << "seed " << seed;
    // Events open on the map: the run answered at least one.
    if (run.events > 0 && std::includes(run.scenes.begin(), run.scenes.end(), kinds.begin(), kinds.end()))
      everyKind = true;
  }
  std::printf("[ runs ] won %d of %zu:%s\n", won, std::size(seeds), runs.str().c_str());
  EXPECT_GE(won * 2, static_cast<int>(std::size(seeds))) << "won " << won << " of " << std::size(seeds) << runs.str();
  EXPECT_TRUE(everyKind) << "no won run passed through every kind of scene" << runs.str();
}

// At every checkpoint the game is torn down and continued from the file: the
// continued run holds the deck, items, money, health and map saved there, and
// it plays on to the boss.
TEST_F(WholeRun, EveryCheckpointContinuesWithTheStateSavedThere) {
  RunSetup setup;
  setup.seed = kSeed;
  setup.resumeAt = [](int) { return true; };
  const RunOutcome run = Play(setup);
  EXPECT_TRUE(run.fault.empty()) << Describe(run);
  EXPECT_GT(run.resumes, 10) << Describe(run);
  EXPECT_EQ(run.resumes, static_cast<int>(run.checkpoints.size()));
  for (const auto& lost : run.lostAtResume) ADD_FAILURE() << lost;
  EXPECT_TRUE(run.won || run.lost) << Describe(run);
}

// Continued from the file at every other checkpoint of the run (numbered from
// 1, the odd ones or the even ones) or at every one, however many the run has;
// the same run played straight through is the reference. Won, lost or stopped
// where the bot cannot end a battle, the continued run must end as the
// straight one did. Seed 4 also opens a chest on the map and has an item that
// counts from battle to battle; seed 3 upgrades an attack at the campfire and
// saves the upgraded card while card objects over it come and go.
struct Shard {
  const char* name;
  int first;  // 1 or 2
  int every;
  std::vector<int> seeds;
};

class WholeRunResumed : public WholeRun, public ::testing::WithParamInterface<Shard> {};

TEST_P(WholeRunResumed, EndsInTheStateOfTheRunNeverInterrupted) {
  const Shard& shard = GetParam();
  for (int seed : shard.seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RunSetup straight;
    straight.seed = seed;
    const RunOutcome reference = Play(straight);
    const int checkpoints = static_cast<int>(reference.checkpoints.size());
    ASSERT_GE(checkpoints, shard.first + shard.every) << Describe(reference);

    RunSetup resumed = straight;
    resumed.resumeAt = [shard](int checkpoint) {
      return checkpoint >= shard.first && (checkpoint - shard.first) % shard.every == 0;
    };
    const RunOutcome run = Play(resumed);
    const std::string both = Describe(run) + "\nreference: " + Describe(reference);
    EXPECT_EQ(run.resumes, (checkpoints - shard.first) / shard.every + 1) << both;
    EXPECT_EQ(run.fault, reference.fault) << both;
    for (const auto& lost : run.lostAtResume) ADD_FAILURE() << lost;
    EXPECT_EQ(run.won, reference.won) << both;
    EXPECT_EQ(run.lost, reference.lost) << both;
    EXPECT_EQ(run.checkpoints, reference.checkpoints);
    EXPECT_EQ(run.fights.size(), reference.fights.size()) << both;
    for (size_t i = 0; i < std::min(run.fights.size(), reference.fights.size()); ++i) {
      EXPECT_EQ(run.fights[i].battle, reference.fights[i].battle) << "fight " << i;
      EXPECT_EQ(run.fights[i].turns, reference.fights[i].turns) << "fight " << i << " (" << run.fights[i].battle << ")";
      EXPECT_EQ(run.fights[i].healthAfter, reference.fights[i].healthAfter) << "fight " << i;
    }
    EXPECT_EQ(run.end.mapIndex, reference.end.mapIndex);
    EXPECT_EQ(run.end.player, reference.end.player) << both;
    EXPECT_EQ(run.end.map, reference.end.map);
  }
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, WholeRunResumed,
                         ::testing::Values(Shard{"TheOddOnes", 1, 2, {kSeed, 4}}, Shard{"TheEvenOnes", 2, 2, {kSeed, 4}},
                                           Shard{"EveryOneOfAnUpgradedDeck", 1, 1, {3}}),
                         [](const ::testing::TestParamInfo<Shard>& info) { return std::string(info.param.name); });

}  // namespace
