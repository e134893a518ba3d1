/*
 * Runs the basic attack in small fights and checks who is struck, in which order, how far it
 * reaches, and what goes with a hit: slow motion and camera shakes. Cards are placed, Settle lets
 * them come to rest, and ActOnce plays one action. Listeners on OnAttackTarget note what is true
 * at the moment of contact, which the health afterwards can't tell. Tests that loop clear the grid
 * between passes because they reuse the same cells.
 */
#include "skills/CS_Attack.h"

#include "battle/AttackRangeRender.h"
#include "engine/camera/CameraImpulse.h"
#include "framework/camera/MainCameraMgr.h"
#include "skills/CS_AttackIndiscriminate.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

class AttackTest : public SkillFightTest {
 protected:
  // Records the column of every strike's target at contact.
  void RecordLunges(CardDriver* attacker) {
    // The listener belongs to this attack skill, so it must be added after any change of skills. A
    // failed assertion here ends only the helper.
    auto attack = CS_Attack::GetAttackSkill(attacker->GetCard());
    ASSERT_NE(attack, nullptr);
    attack->OnAttackTarget.AddListener([this](CardDriver* target) { lunges.push_back(target->TargetGrid()->Col); });
  }
  std::vector<int> lunges;
};

// Two volleys of three shots at 2 damage take 4 from each column, so 10 becomes 6. The plain
// attack flies over the friendly wall and hits the middle zombie. The indiscriminate one spends
// both middle shots on the wall, which leaves that zombie at 10. Wall and zombie share column 2,
// so the order of columns is the same for both.
TEST_F(AttackTest, VolleysLanesAndFlyingOverFriends) {
  struct Row {
    const char* attackSkill;
    int wallHealth;
    int middleEnemyHealth;
  };
  for (Row row : {Row{"Attack", 10, 6}, Row{"AttackIndiscriminate", 6, 10}}) {
    SCOPED_TRACE(row.attackSkill);
    lunges.clear();
    CardDriver* shooter = Place(CardType::PeaShooter, 0, 2, false);
    if (std::string(row.attackSkill) != "Attack") {
      Skills(shooter).RemoveSkill(typeid(CS_Attack));
      Skills(shooter).AddSkill(row.attackSkill, false);
    }
    Skills(shooter).AddSkill("ThreeAttack", false);
    Data(shooter).ActualAttackMultiplier = 2;
    CardDriver* wall = Place(CardType::NutsWall, 1, 2, false);
    CardDriver* left = Place(CardType::NormalZombie, 2, 1, true);
    CardDriver* middle = Place(CardType::NormalZombie, 2, 2, true);
    CardDriver* right = Place(CardType::NormalZombie, 2, 3, true);
    Settle();
    RecordLunges(shooter);

    ASSERT_TRUE(ActOnce(shooter));
    EXPECT_EQ(Health(left), 6);
    EXPECT_EQ(Health(middle), row.middleEnemyHealth);
    EXPECT_EQ(Health(right), 6);
    EXPECT_EQ(Health(wall), row.wallHealth);
    EXPECT_EQ(lunges, (std::vector<int>{2, 1, 3, 2, 1, 3}));
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
}

TEST_F(AttackTest, RangeReachesExactlyThatFarAndTheDisplayShowsThoseCells) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 1, false);
  // From row 0 a range of 2 covers rows 1 and 2. The zombie in row 3 keeps its health, and the
  // display must light exactly those two cells.
  Data(shooter).ActualAttackRange = 2;
  CardDriver* far = Place(CardType::NormalZombie, 3, 1, true);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(far), 10) << "one cell beyond the range";

  engine::World::BeginBatch();
  auto* render = engine::GameObject::Create("AttackRange")->AddComponent<battle::AttackRangeRender>();
  engine::World::EndBatch();
  render->OnCardEnter(shooter->gameObject());
  std::vector<std::pair<int, int>> shown;
  for (const auto& cell : grid->grids)
    if (cell->attackRange && cell->attackRange->activeSelf()) shown.emplace_back(cell->Row, cell->Col);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
  render->OnCardExit(shooter->gameObject());
  for (const auto& cell : grid->grids) EXPECT_FALSE(cell->attackRange && cell->attackRange->activeSelf());

  CardDriver* near = Place(CardType::NormalZombie, 2, 1, true);
  Settle();
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(near), 8) << "exactly at the range";
}

TEST_F(AttackTest, AFrozenCardDoesNotStrike) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 2, 0, true);
  Settle();
  Skills(shooter).AddCardBuff("Freeze", 1);
  // The action itself still finishes; only the strike is left out, so a frozen card does not block
  // the turn.
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(Health(enemy), 10);
}

// The second hit comes 0.2 seconds after the first. At 0.4 seconds the slow motion still runs, and
// at 0.55, which is 0.35 after the second hit, it is over. The attacker is destroyed right after
// that hit, so the restore can't depend on a routine of its object.
TEST_F(AttackTest, HitSlowMotionIsRestoredOnRealTimeEvenWhenTheAttackerIsGone) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
  Settle();
  battle::HitFeedback::TriggerSlowMotion(shooter);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
  StepSeconds(0.2f);
  battle::HitFeedback::TriggerSlowMotion(shooter);
  engine::Destroy(shooter->gameObject());
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f) << "a second hit extends the slow motion";
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(battle::HitFeedback::IsSlowMotionActive());

  CardDriver* fast = Place(CardType::PeaShooter, 0, 1, false);
  engine::Time::timeScale = 2.0f;
  battle::HitFeedback::TriggerSlowMotion(fast);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 2.0f) << "no slow motion at battle speed 2";
}

// One listener counts both actions. Without the flag there is no range list and no hit; with it
// the hit count goes to 1, yet the enemy stays at 10 because the damage is still 0.
TEST_F(AttackTest, ZeroDamageNeitherAttacksNorShowsARangeUnlessItMust) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 1, 0, true);
  Settle();
  Data(shooter).ActualDamage = 0;
  auto attack = CS_Attack::GetAttackSkill(shooter->GetCard());
  int hits = 0;
  attack->OnAttackTarget.AddListener([&hits](CardDriver*) { ++hits; });
  EXPECT_FALSE(attack->GetAttackRangeList(Cell(0, 0)).has_value());
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(hits, 0);
  Data(shooter).MustAttackEven0Damage = true;
  EXPECT_TRUE(attack->GetAttackRangeList(Cell(0, 0)).has_value());
  ASSERT_TRUE(ActOnce(shooter));
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Health(enemy), 10);
}

TEST_F(AttackTest, EveryHitShakesTheCameraWhileTheCameraManagerIsThere) {
  for (bool withCamera : {false, true}) {
    SCOPED_TRACE(withCamera);
    engine::CameraImpulse::Clear();
    // Stays null in the pass without a camera, so it also tells the end of the loop whether there
    // is something to destroy.
    engine::Ref<engine::GameObject> camera;
    if (withCamera) {
      camera = engine::GameObject::Create("MainCamera");
      camera->AddComponent<Game::MainCameraMgr>();
    }
    CardDriver* shooter = Place(CardType::PeaShooter, 0, 0, false);
    Data(shooter).ActualAttackMultiplier = 2;
    Place(CardType::NormalZombie, 2, 0, true, 20);
    Settle();
    // Read at contact, before the shakes die out.
    std::vector<int> shakes;
    CS_Attack::GetAttackSkill(shooter->GetCard())->OnAttackTarget.AddListener([&shakes](CardDriver*) {
      shakes.push_back(engine::CameraImpulse::ActiveCount());
    });
    ASSERT_TRUE(ActOnce(shooter));
    // The multiplier of 2 gives two contacts, and each of them is checked for a running shake.
    ASSERT_EQ(shakes.size(), 2u);
    for (int active : shakes) EXPECT_EQ(active > 0, withCamera);
    if (camera) engine::Destroy(camera.Get());
    grid->CleanAllCards();
    StepSeconds(2.0f);
  }
  // The shakes are kept in static state, so the last ones are dropped before another test runs.
  engine::CameraImpulse::Clear();
}

}  // namespace
}  // namespace skilltests
