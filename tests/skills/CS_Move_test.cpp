#include "skills/CS_Move.h"

#include "framework/event/GameEventMessage.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;

class MoveTest : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    Quillmoor::Event::EventMgr::AddListener<Msg::OnCardKilled>([this](Msg::OnCardKilled*) { ++killed; });
  }
  int killed = 0;
};

TEST_F(MoveTest, AnEnemyReachingTheNearRowHurtsThePlayerAndLeaves) {
  for (int cap : {0, 10}) {
    SCOPED_TRACE(cap);
    hitCap = cap;
    player.health = 50;
    killed = 0;
    CardDriver* walker = Place(CardType::NormalZombie, 1, 2, true);
    Data(walker).ActualDamage = 25;
    Settle();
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
  EXPECT_EQ(player.health, 50);
}

TEST_F(MoveTest, StepsFollowTheAssetAndStopAtABlocker) {
  struct Row {
    int step;
    bool blockerAtRow1;
    int endRow;
  };
  for (Row row : {Row{0, false, 3}, Row{2, false, 2}, Row{2, true, 3}}) {
    SCOPED_TRACE(row.step * 10 + row.blockerAtRow1);
    CardDriver* walker = Place(CardType::NormalZombie, 4, 0, true);
    Data(walker).ActualDamage = 0;
    std::shared_ptr<Game::Cards::Skill::CS_Move> move;
    ASSERT_TRUE(Skills(walker).TryGetSkill(move));
    move->SetStep(row.step);
    if (row.blockerAtRow1) Place(CardType::NormalZombie, 2, 0, true);
    Settle();
    int blocked = 0;
    move->OnCardBlock.AddListener([&blocked](battle::CardGrid*, CardDriver*) -> engine::Routine {
      ++blocked;
      return {};
    });
    ASSERT_TRUE(ActOnce(walker));
    EXPECT_EQ(walker->TargetGrid(), Cell(row.endRow, 0));
    EXPECT_EQ(blocked, row.blockerAtRow1 ? 1 : 0);
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

TEST_F(MoveTest, AVetoedMoveKeepsTheCardInPlace) {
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
