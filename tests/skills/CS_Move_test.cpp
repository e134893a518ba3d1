/*
 * Places cards on the test grid, lets one of them act and checks which cell it ends in, who was
 * hurt and who is gone. Enemies walk towards row 0, so a smaller row number means progress, and a
 * walker that gets through costs the player health. The usual order is Place, then changes to data
 * or skills, then Settle, then ActOnce for the card under test. Skills that react to a block, such
 * as MoveSwap or GhostMove, are added on top of the walker's own CS_Move. Tests with a table empty
 * the grid and let time pass between rows, because the rows reuse the same cells.
 */
#include "skills/CS_Move.h"

#include "skills/CS_MoveSwap.h"

#include "cards/CardConfig.h"
#include "cards/config/ConfigLoader.h"
#include "framework/event/GameEventMessage.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;

// Adds a kill counter to the fight fixture. It counts OnCardKilled events whichever card died, so
// a test that loops has to reset it itself.
class MoveTest : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    Quillmoor::Event::EventMgr::AddListener<Msg::OnCardKilled>([this](Msg::OnCardKilled*) { ++killed; });
  }
  int killed = 0;
};

TEST_F(MoveTest, AnEnemyReachingTheNearRowHurtsThePlayerAndLeaves) {
  // A cap of 0 means no cap: the hit of 25 takes the player from 50 to 25. With a cap of 10 the
  // same hit costs 10 and leaves 40.
  for (int cap : {0, 10}) {
    SCOPED_TRACE(cap);
    hitCap = cap;
    player.health = 50;
    killed = 0;
    CardDriver* walker = Place(CardType::NormalZombie, 1, 2, true);
    Data(walker).ActualDamage = 25;
    Settle();
    // The walker is destroyed during its own action, so its end is read through this Ref; the raw
    // pointer must not be used after ActOnce.
    engine::Ref<CardDriver> alive(walker);
    ASSERT_TRUE(ActOnce(walker));
    EXPECT_EQ(player.health, cap ? 40 : 25);
    EXPECT_FALSE(alive);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(Cell(0, 2)->IsEmpty());
    EXPECT_TRUE(Cell(1, 2)->IsEmpty());
  }
}

TEST_F(MoveTest, ABlockedEnemyStaysAndOnlyItsAttackReachesTheBlocker) {
  CardDriver* wall = Place(CardType::NutsWall, 0, 2, false);
  CardDriver* walker = Place(CardType::NormalZombie, 1, 2, true);
  Settle();
  ASSERT_TRUE(ActOnce(walker));
  EXPECT_EQ(walker->TargetGrid(), Cell(1, 2));
  EXPECT_EQ(Health(wall), 9);
  // The walker stands one row short of row 0 and stays there, so the player must lose nothing even
  // though the wall was struck.
  EXPECT_EQ(player.health, 50);
}

TEST_F(MoveTest, StepsFollowTheAssetAndStopAtABlocker) {
  struct Row {
    int step;
    bool blockerAtRow1;
    int endRow;
  };
  // From row 4, a step of 0 still moves one cell, to row 3, and a step of 2 reaches row 2. With a
  // blocker at (2, 0) the two-cell walk ends after its first cell, at row 3.
  for (Row row : {Row{0, false, 3}, Row{2, false, 2}, Row{2, true, 3}}) {
    // Folds both inputs into one number: the three rows show up as 0, 20 and 21.
    SCOPED_TRACE(row.step * 10 + row.blockerAtRow1);
    CardDriver* walker = Place(CardType::NormalZombie, 4, 0, true);
    Data(walker).ActualDamage = 0;
    std::shared_ptr<Game::Cards::Skill::CS_Move> move;
    ASSERT_TRUE(Skills(walker).TryGetSkill(move));
    move->SetStep(row.step);
    if (row.blockerAtRow1) Place(CardType::NormalZombie, 2, 0, true);
    Settle();
    int blocked = 0;
    // The lambda writes to a local of this pass. The grid is emptied before the pass ends, so the
    // skill is not left to call it in the next one.
    move->OnCardBlock.AddListener([&blocked](battle::CardGrid*, CardDriver*) -> engine::Routine {
      ++blocked;
      return {};
    });
    ASSERT_TRUE(ActOnce(walker));
    EXPECT_EQ(walker->TargetGrid(), Cell(row.endRow, 0));
    EXPECT_EQ(blocked, row.blockerAtRow1 ? 1 : 0);
    // The next pass places its walker at (4, 0) again, so the old cards must be gone and their
    // removal finished first.
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

TEST_F(MoveTest, AVetoedMoveKeepsTheCardInPlace) {
  // The veto works by writing into the event object that the mover passes round. The cell ahead is
  // free here, so nothing but canMove can hold the walker back.
  Quillmoor::Event::EventMgr::AddListener<Msg::OnCardMoveAttempt>(
      [](Msg::OnCardMoveAttempt* attempt) { attempt->canMove = false; });
  CardDriver* walker = Place(CardType::NormalZombie, 1, 2, true);
  Settle();
  ASSERT_TRUE(ActOnce(walker));
  EXPECT_EQ(walker->TargetGrid(), Cell(1, 2));
  EXPECT_EQ(player.health, 50);
}

}  // namespace
}  // namespace skilltests

namespace skilltests {
namespace {

// The three cases share one board without a cleanup. They are kept apart by column (0, 1 and 2),
// so a card left over from one case does not block another.
TEST_F(MoveTest, BlockListenersSwapVanishOrConvert) {
  // BruteForce: the walker and the blocking enemy trade cells.
  {
    CardDriver* brute = Place(CardType::NormalZombie, 3, 0, true);
    Data(brute).ActualDamage = 0;
    Skills(brute).AddSkill("BruteForce", false);
    CardDriver* blocker = Place(CardType::NormalZombie, 2, 0, true);
    Settle();
    ASSERT_TRUE(ActOnce(brute));
    EXPECT_EQ(brute->TargetGrid(), Cell(2, 0));
    EXPECT_EQ(blocker->TargetGrid(), Cell(3, 0));
  }
  // GhostMove: blocked by its own side, the ghost dies.
  {
    CardDriver* ghost = Place(CardType::NormalZombie, 3, 1, true);
    Skills(ghost).AddSkill("GhostMove", false);
    Place(CardType::NormalZombie, 2, 1, true);
    Settle();
    engine::Ref<CardDriver> alive(ghost);
    ASSERT_TRUE(ActOnce(ghost));
    EXPECT_FALSE(alive);
  }
  // HyponMove: an opposing blocker changes side and walks; the hypnotist dies.
  {
    CardDriver* hypno = Place(CardType::NormalZombie, 1, 2, true);
    // With no damage the wall survives the strike, so what happens to it comes from the block
    // alone.
    Data(hypno).ActualDamage = 0;
    Skills(hypno).AddSkill("HyponMove", false);
    CardDriver* wall = Place(CardType::NutsWall, 0, 2, false);
    Settle();
    engine::Ref<CardDriver> alive(hypno);
    ASSERT_TRUE(ActOnce(hypno));
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Data(wall).IsEnemy);
    EXPECT_TRUE(Skills(wall).IsContainsSkill(typeid(Game::Cards::Skill::CS_Move)));
  }
}

TEST_F(MoveTest, TheHypnotistSparesABossAndTheGhostWaitsBeforeAnOpponent) {
  // A boss of the fixture's zombie: the same card with the boss flag.
  Quillmoor::AssetFile asset;
  asset.path = "CardConfig/Boss1";
  asset.name = "Boss1";
  asset.json = nlohmann::ordered_json::parse(R"({"CardType": "Boss1", "CardClass": "Creature", "CardName": "Boss",
      "StartHealth": 30, "IsBoss": true, "plantableGridTypList": ["lawn"], "cardSkills": ["Attack"],
      "cardUsageConfig": "Display"})");
  using Game::Cards::ConfigLoader;
  // The JSON names its skill and usage by asset name; the two Find functions resolve those names
  // to the fixture's assets.
  auto config = Game::Cards::CardConfig::Read(asset, ConfigLoader::FindSkillAsset, ConfigLoader::FindUsageAsset);
  ASSERT_TRUE(config && config->IsBoss);
  // Has to succeed before a Boss1 is placed below. TryAdd refuses a key that is already there, so
  // the fixture itself must not define Boss1.
  ASSERT_TRUE(ConfigLoader::CardConfigsDic->TryAdd(CardType::Boss1, config));

  CardDriver* hypno = Place(CardType::NormalZombie, 3, 2, true);
  Data(hypno).ActualDamage = 0;
  Skills(hypno).AddSkill("HyponMove", false);
  CardDriver* boss = Place(CardType::Boss1, 2, 2, false);
  CardDriver* ghost = Place(CardType::NormalZombie, 3, 1, true);
  Data(ghost).ActualDamage = 0;
  Skills(ghost).AddSkill("GhostMove", false);
  CardDriver* wall = Place(CardType::NutsWall, 2, 1, false);
  Settle();
  engine::Ref<CardDriver> hypnoAlive(hypno), ghostAlive(ghost);
  ASSERT_TRUE(ActOnce(hypno));
  ASSERT_TRUE(ActOnce(ghost));

  EXPECT_TRUE(hypnoAlive) << "a boss is not hypnotised, so the hypnotist lives on";
  EXPECT_FALSE(Data(boss).IsEnemy);
  EXPECT_EQ(boss->TargetGrid(), Cell(2, 2));
  EXPECT_TRUE(ghostAlive) << "only its own side makes the ghost vanish";
  EXPECT_EQ(ghost->TargetGrid(), Cell(3, 1));
  // The ghost neither dies at an opposing blocker nor changes its side.
  EXPECT_FALSE(Data(wall).IsEnemy);
}

// A swapper walks one cell further until it trades cells with the first
// opposing card that blocks it; then it walks and blocks as any walker.
TEST_F(MoveTest, ASwapperTradesCellsWithItsFirstOpposingBlockerOnly) {
  using Game::Cards::Skill::CS_Move;
  using Game::Cards::Skill::CS_MoveSwap;
  struct Row {
    const char* blocker;  // "", "ally" or "opponent" at (2, 0), as seen by the walker
    int endRow;
    bool spent;
  };
  // The walk starts at row 4 with a step of 2. Unblocked it ends at row 2; an ally at row 2 stops
  // it at row 3; an opponent there is swapped, so the walker ends at row 2 and the blocker at row
  // 3.
  for (Row row : {Row{"", 2, false}, Row{"ally", 3, false}, Row{"opponent", 2, true}}) {
    SCOPED_TRACE(row.blocker);
    CardDriver* swapper = Place(CardType::NormalZombie, 4, 0, true);
    Data(swapper).ActualDamage = 0;
    Skills(swapper).AddSkill("MoveSwap", false);
    // Held across the action so that the same CS_Move can be read twice: its step is 2 while
    // MoveSwap is present and 1 once the swap has used that skill up.
    std::shared_ptr<CS_Move> move;
    ASSERT_TRUE(Skills(swapper).TryGetSkill(move));
    EXPECT_EQ(move->Step(), 2);
    const std::string kind = row.blocker;
    // The last argument is the side. An ally of the swapper is therefore an enemy card, and its
    // opponent a card of the player.
    CardDriver* blocker = kind.empty() ? nullptr : Place(kind == "ally" ? CardType::NormalZombie : CardType::NutsWall, 2, 0, kind == "ally");
    if (blocker) Data(blocker).ActualDamage = 0;
    Settle();
    ASSERT_TRUE(ActOnce(swapper));
    EXPECT_EQ(swapper->TargetGrid(), Cell(row.endRow, 0));
    EXPECT_EQ(Skills(swapper).IsContainsSkill(typeid(CS_MoveSwap)), !row.spent);
    EXPECT_EQ(move->Step(), row.spent ? 1 : 2);
    if (row.spent) {
      EXPECT_EQ(blocker->TargetGrid(), Cell(3, 0));
      CardDriver* wall = Place(CardType::NutsWall, 1, 0, false);
      Settle();
      ASSERT_TRUE(ActOnce(swapper));
      EXPECT_EQ(swapper->TargetGrid(), Cell(2, 0)) << "spent: the next blocker stops it";
      EXPECT_EQ(wall->TargetGrid(), Cell(1, 0));
    }
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

TEST_F(MoveTest, AFisherPullsTheFirstOpposingCardOneCellCloser) {
  CardDriver* fisher = Place(CardType::NormalZombie, 4, 3, true);
  Data(fisher).ActualDamage = 0;
  // Without CS_Move the fisher stays at row 4, so the change in distance comes from the plant,
  // which is pulled from row 1 to row 2.
  Skills(fisher).RemoveSkill(typeid(Game::Cards::Skill::CS_Move));
  Skills(fisher).AddSkill("FisherZombie", false);
  CardDriver* plant = Place(CardType::NutsWall, 1, 3, false);
  Settle();
  ASSERT_TRUE(ActOnce(fisher));
  EXPECT_EQ(plant->TargetGrid(), Cell(2, 3));
}

TEST_F(MoveTest, ACrazyWalkerMovesAgainOnlyAfterBothABlockAndAKill) {
  struct Row {
    int plantHealth;
    int endRow;
  };
  // The first action strikes for 5 while blocked. A plant with 5 health dies, and the next action
  // carries the walker two cells, from row 3 to row 1. A plant with 20 keeps 15 and still stands
  // at row 1, and the walker ends at row 2.
  for (Row row : {Row{5, 1}, Row{20, 2}}) {
    SCOPED_TRACE(row.plantHealth);
    // Its strike flies over the blocking enemy to the plant behind it.
    CardDriver* crazy = Place(CardType::NormalZombie, 3, 4, true);
    Data(crazy).ActualDamage = 5;
    // From row 3 a range of 2 reaches the plant at row 1.
    Data(crazy).ActualAttackRange = 2;
    Skills(crazy).AddSkill("Crazy", false);
    CardDriver* blocker = Place(CardType::NormalZombie, 2, 4, true);
    Place(CardType::NutsWall, 1, 4, false, row.plantHealth);
    Settle();
    ASSERT_TRUE(ActOnce(crazy));
    EXPECT_EQ(crazy->TargetGrid(), Cell(3, 4));
    engine::Destroy(blocker->gameObject());
    // The second action must not strike the plant again, or its result would no longer depend on
    // the first one alone.
    Data(crazy).ActualDamage = 0;
    Settle();
    ASSERT_TRUE(ActOnce(crazy));
    EXPECT_EQ(crazy->TargetGrid(), Cell(row.endRow, 4));
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

// Nobody attacks the wall; its own action is what kills it. The counter shows that it leaves
// through a kill event and does not just vanish.
TEST_F(MoveTest, ACardWithDeadDiesWhenItActs) {
  CardDriver* doomed = Place(CardType::NutsWall, 0, 0, false);
  Skills(doomed).AddSkill("Dead", false);
  Settle();
  engine::Ref<CardDriver> alive(doomed);
  ASSERT_TRUE(ActOnce(doomed));
  EXPECT_FALSE(alive);
  EXPECT_EQ(killed, 1);
}

}  // namespace
}  // namespace skilltests
