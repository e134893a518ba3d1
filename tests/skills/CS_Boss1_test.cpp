/*
 * Plays the boss skill through real turns and hits on a small grid and checks its planned move,
 * Power gain, summons and screen effect. The fixture places the boss already shown, so a plan
 * exists before a test acts, and its helpers step time until a hit or death has run its course.
 * The movement tests read the previewed cell first, then act, because a move replaces the preview
 * with a new one. The overlay is swapped for a recorder that lives as long as the fixture.
 */
#include "skills/CS_Boss1.h"

#include <set>

#include "battle/AutoBattleConfigGenerator.h"
#include "battle/EnemyGenerator.h"
#include "cards/buffs/Buff_Power.h"
#include "cards/view/Indicator.h"
#include "engine/Random.h"
#include "framework/Service.h"
#include "skills/GridIndicator.h"
#include "skills/IScreenGreyOverlay.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using Game::Cards::AttackType;
using Game::Cards::Skill::CS_Boss1;

// The boss, its summon pool and a shooter on a 5 x 5 lawn (fixtures/boss_skills).
class Boss1Test : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    Indicator::RegisterTemplate();
    cardtests::UseContentSet("boss_skills");
    // The flag is static, so a value left by an earlier test in the same process would otherwise
    // show up here.
    CS_Boss1::bossScreenEffectRequested = false;
  }

  // Placed as the battle places its initial enemies: shown at once, so it plans.
  CardDriver* PlaceBoss(int row, int col, int health = 20) {
    // The fourth argument puts the boss on the enemy side. Settling before the return lets callers
    // read the skill's plan straight away.
    CardDriver* boss = Place(CardType::Boss1, row, col, true, health);
    Settle();
    return boss;
  }
  // Starts null and is handed back as it is when the boss does not hold the skill, so callers that
  // loop over boards assert it first.
  static std::shared_ptr<CS_Boss1> Skill(CardDriver* boss) {
    std::shared_ptr<CS_Boss1> skill;
    Skills(boss).TryGetSkill(skill);
    return skill;
  }
  // Runs one hit through the boss's hurt routine and lets it settle.
  void Hit(CardDriver* boss, AttackType type, int damage) {
    // A full AttackData is built instead of passing a bare number, because the attack type decides
    // whether the boss moves.
    auto hit = std::make_shared<AttackData>();
    hit->attackType = type;
    hit->Damage = damage;
    boss->Hurt(hit);
    StepSeconds(2.0f);
  }
  // 1000 is far above the 20 health the boss is given, and three seconds let the death play out
  // before a test looks at what was released.
  void Kill(CardDriver* boss) {
    boss->Hurt(1000);
    StepSeconds(3.0f);
  }
  // Reports 0 when the buff is absent, so turns before the first gain compare as plain numbers.
  static int PowerLayers(CardDriver* boss) {
    std::shared_ptr<Game::Cards::Buff::Buff_Power> power;
    return Skills(boss).TryGetSkill(power) ? power->Layer() : 0;
  }

  // The interface's grey overlay, recording every switch.
  class RecordingOverlay : public Game::Cards::Skill::IScreenGreyOverlay {
   public:
    // Keeps the whole sequence, not the last state, so a repeated or missing switch fails the
    // comparison.
    std::vector<bool> calls;
    void SetEnabled(bool on) override { calls.push_back(on); }
  };
  // Must stay declared before the two members below: the service holds its address and the
  // reference binds to its vector. Members are destroyed in reverse order, so the service lets go
  // of the overlay first.
  RecordingOverlay overlay;
  Quillmoor::ScopedService<Game::Cards::Skill::IScreenGreyOverlay> overlayService_{&overlay};
  std::vector<bool>& overlayCalls = overlay.calls;
};

TEST_F(Boss1Test, PreviewsANeighbourInRowTwoOrThreeAndPlansNothingWithoutOne) {
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    grid->CleanAllCards();
    StepSeconds(1.0f);
    // Seeded right before the placement, since the direction is picked while the boss is being
    // shown.
    engine::Random::InitState(seed);
    // Seed 1 gives cell (3, 1) and seed 2 gives (2, 2); seeds 1 to 10 reach each cell of both
    // rows, edge columns included.
    const int row = 2 + seed % 2, col = seed % 5;
    CardDriver* boss = PlaceBoss(row, col);
    auto skill = Skill(boss);
    ASSERT_TRUE(skill);
    ASSERT_TRUE(skill->hasPlannedDirection);
    battle::CardGrid* shown = skill->previewGrid.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Row == 2 || shown->Row == 3) << shown->Row;
    // A distance sum of 1 means a side neighbour: from (3, 1), cell (2, 1) gives 1, while the
    // diagonal (2, 2) gives 2.
    EXPECT_EQ(std::abs(shown->Row - row) + std::abs(shown->Col - col), 1);
    ASSERT_TRUE(skill->previewDashedObject);
    EXPECT_EQ(skill->previewDashedObject->targetGrid.Get(), shown);
    ASSERT_TRUE(skill->previewMoveIndicator && skill->previewMoveIndicator->lineRenderer());
    // Compares addresses, so the arrow has to point at the cell's own transform and not at a copy.
    EXPECT_EQ(skill->previewMoveIndicator->targetPoint(), &shown->transform());
  }

  // On the player's row every neighbour is refused: no plan, no preview, no move.
  grid->CleanAllCards();
  StepSeconds(1.0f);
  // The neighbours of (0, 2) are (0, 1), (0, 3) and (1, 2), none of them in row 2 or 3.
  CardDriver* stuck = PlaceBoss(0, 2);
  auto skill = Skill(stuck);
  EXPECT_FALSE(skill->hasPlannedDirection);
  EXPECT_FALSE(skill->previewDashedObject);
  EXPECT_FALSE(skill->previewMoveIndicator);
  EXPECT_EQ(engine::GameObject::Find("BossDashedGrid"), nullptr);
  // Both triggers of a move are tried, its turn and a normal hit that reaches health.
  ActOnce(stuck);
  Hit(stuck, AttackType::Normal, 1);
  EXPECT_EQ(stuck->TargetGrid(), Cell(0, 2));
  EXPECT_FALSE(skill->hasPlannedDirection);
}

TEST_F(Boss1Test, ItsTurnTakesItToThePreviewedCellAndTheCardThereToItsFormerCell) {
  engine::Random::InitState(7);
  CardDriver* boss = PlaceBoss(2, 2);
  auto skill = Skill(boss);
  battle::CardGrid* target = skill->previewGrid.Get();
  ASSERT_NE(target, nullptr);
  // Put there after the plan was made, so the boss meets a card on a cell it had picked while
  // empty.
  CardDriver* occupant = Place(CardType::NutsWall, target->Row, target->Col, false, 8);
  Settle();

  ActOnce(boss);

  EXPECT_EQ(boss->TargetGrid(), target);
  // The link is checked from both ends, card to cell and cell to card, since a swap that updates
  // one end alone would leave the board inconsistent.
  EXPECT_EQ(target->GetCardDriver(), boss);
  EXPECT_EQ(occupant->TargetGrid(), Cell(2, 2));
  EXPECT_EQ(Cell(2, 2)->GetCardDriver(), occupant);
  // A new target is shown from the new cell.
  ASSERT_TRUE(skill->previewGrid);
  EXPECT_EQ(std::abs(skill->previewGrid->Row - target->Row) + std::abs(skill->previewGrid->Col - target->Col), 1);
}

TEST_F(Boss1Test, GainsFivePowerOnItsThirdAndSixthTurns) {
  CardDriver* boss = PlaceBoss(2, 2);
  std::vector<int> layers;
  for (int turn = 1; turn <= 6; ++turn) {
    ActOnce(boss);
    layers.push_back(PowerLayers(boss));
  }
  // Totals after each turn: the first 5 arrive on turn 3 and stay, and turn 6 raises them to 10.
  EXPECT_EQ(layers, (std::vector<int>{0, 0, 5, 5, 5, 10}));
  int shown = 0;
  for (const auto& text : floatText.texts)
    if (text.content == "力量+5") {
      EXPECT_EQ(text.color, "#ffffff");
      EXPECT_TRUE(text.up);
      ++shown;
    }
  EXPECT_EQ(shown, 2);
}

TEST_F(Boss1Test, OnlyANormalOrSkillHitThatReachesHealthMovesItOnce) {
  struct Row {
    const char* name;
    AttackType type;
    int damage;
    int armour;
    bool frozen;
    bool moves;
  };
  // Armour is subtracted first: 3 damage on 2 armour leaves 1 for health and the boss moves, while
  // 2 damage on 3 armour leaves nothing and it stays.
  const Row rows[] = {
      {"normal hit", AttackType::Normal, 1, 0, false, true},
      {"skill hit", AttackType::Skill, 2, 0, false, true},
      {"hit through part of the armour", AttackType::Normal, 3, 2, false, true},
      {"poison tick", AttackType::Poisonous, 2, 0, false, false},
      {"electric hit", AttackType::Electronic, 2, 0, false, false},
      {"nail", AttackType::Nail, 2, 0, false, false},
      {"buff damage", AttackType::Buff, 2, 0, false, false},
      {"hit fully absorbed by armour", AttackType::Normal, 2, 3, false, false},
      {"hit while frozen", AttackType::Normal, 2, 0, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    grid->CleanAllCards();
    StepSeconds(1.0f);
    CardDriver* boss = PlaceBoss(2, 2);
    Data(boss).SetDefence(row.armour);
    // Frozen after the placement, so the boss already has a plan and the freeze alone must hold it
    // back.
    if (row.frozen) Skills(boss).AddCardBuff("Freeze", 1);
    auto skill = Skill(boss);
    // Read before the hit, because a hit that moves the boss replaces the preview.
    battle::CardGrid* previewed = skill->previewGrid.Get();
    ASSERT_NE(previewed, nullptr);

    Hit(boss, row.type, row.damage);

    EXPECT_EQ(boss->TargetGrid(), row.moves ? previewed : Cell(2, 2));
    // The flag has to be down again whether or not the hit caused a move.
    EXPECT_FALSE(skill->isResolvingHurtMove);
    ASSERT_TRUE(skill->previewGrid);
    if (row.moves) {
      EXPECT_NE(skill->previewGrid.Get(), previewed) << "a new target is shown at once";
    }
  }
}

TEST_F(Boss1Test, EachSummonAddsAtMostTwoEnemiesOfItsPoolInDistinctColumns) {
  engine::World::BeginBatch();
  auto* enemies = engine::GameObject::Create("EnemyGenerator")->AddComponent<battle::EnemyGenerator>();
  engine::World::EndBatch();
  CardDriver* boss = PlaceBoss(2, 2);
  const std::set<CardType> pool(CS_Boss1::BossSummonPool.begin(), CS_Boss1::BossSummonPool.end());
  size_t waves = 0;
  for (int turn = 0; turn < 8; ++turn) {
    SCOPED_TRACE(turn);
    // Emptied before each turn, so the counts below belong to this turn's summon alone.
    for (auto& [col, queue] : enemies->cardBuffer) queue.clear();
    ActOnce(boss);
    std::set<int> columns;
    int summoned = 0;
    for (auto& [col, queue] : enemies->cardBuffer) {
      EXPECT_LE(queue.size(), 1u) << "one wave slot per summon";
      for (const auto& card : queue) {
        // A slot may be empty; it counts towards the queue length but not towards the enemies.
        if (!card) continue;
        ++summoned;
        EXPECT_TRUE(columns.insert(col).second);
        EXPECT_TRUE(pool.count(card->cardData->CardType)) << static_cast<int>(card->cardData->CardType);
      }
    }
    EXPECT_LE(summoned, 2);
    // A single turn may bring no enemy, so the test asks for at least one non-empty wave over all
    // eight turns.
    if (summoned > 0) ++waves;
  }
  EXPECT_GT(waves, 0u) << "the budget buys enemies";
  // The index advances once per action, including turns that summoned nothing.
  EXPECT_EQ(Skill(boss)->summonGenerator->TurnIndex(), 8);
}

TEST_F(Boss1Test, AppearanceRequestsTheScreenEffectAndLeavingReleasesIt) {
  CardDriver* boss = PlaceBoss(2, 2);
  EXPECT_TRUE(CS_Boss1::bossScreenEffectRequested);
  EXPECT_EQ(overlayCalls, (std::vector<bool>{true}));
  Kill(boss);
  EXPECT_FALSE(CS_Boss1::bossScreenEffectRequested);
  // Exactly one switch on and one off, in that order.
  EXPECT_EQ(overlayCalls, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine::GameObject::Find("BossDashedGrid"), nullptr) << "the preview goes with the boss";
}

}  // namespace
}  // namespace skilltests
