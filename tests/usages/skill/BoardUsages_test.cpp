// The skill cards that change the board, each played from the hand through
// its targeting base: the board, the piles and the sun they leave.
#include <gmock/gmock.h>

#include "cards/buffs/Buff_Freeze.h"
#include "support/LogCapture.h"
#include "usages/skill/SkillPlaySupport.h"
#include "usages/skill/U_LiWuHe.h"

namespace skilltests {
namespace {

using testing::ElementsAre;
using T = CardType;

class BoardUsageTest : public SkillPlayTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(BoardUsageTest, LeavesTheBoardAndPilesAsItSays) { Run(GetParam()); }

const SkillCase kBoardCases[] = {
    {.name = "AdvanceArmoursAndStepsForward",
     .played = T::Advance,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {"2,1 豌豆 甲2"}},
    {.name = "AdvanceBlockedByACardOnlyArmours",
     .played = T::Advance,
     .board = {{T::PeaShooter, 1, 1}, {T::NormalZombie, 2, 1, true}},
     .clicks = {{1, 1}},
     .boardOut = {"1,1 豌豆 甲2", "2,1 僵尸 敌"}},
    {.name = "AdvanceBeforeAnEnemyEntryOnlyArmours",
     .played = T::Advance,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .kinds = {{2, 1, GridType::EnemyEntry}},
     .boardOut = {"1,1 豌豆 甲2"},
     .kindsOut = {"2,1 EnemyEntry"}},
    {.name = "AdvanceOnAnEnemyIsNotPlayed",
     .played = T::Advance,
     .board = {{T::NormalZombie, 2, 1, true}},
     .clicks = {{2, 1}},
     .boardOut = {"2,1 僵尸 敌"},
     .handOut = {"推进"},
     .sunOut = 5},
    // Column 0: the cell ahead is free, only the plant moves. Column 2: the
    // chain of two zombies moves back, then the plant follows. Column 3: the
    // chain reaches the last row, nothing moves.
    {.name = "BattlelineReconstructionAdvancesTheRow",
     .played = T::BattlelineReconstruction,
     .board = {{T::PeaShooter, 1, 0},
               {T::Sunflower, 1, 2},
               {T::NormalZombie, 2, 2, true},
               {T::NormalZombie, 3, 2, true},
               {T::NutsWall, 1, 3},
               {T::NormalZombie, 2, 3, true},
               {T::NormalZombie, 3, 3, true},
               {T::NormalZombie, 4, 3, true}},
     .clicks = {{1, 0}},
     .boardOut = {"1,3 坚果", "2,0 豌豆", "2,2 向日葵", "2,3 僵尸 敌", "3,2 僵尸 敌", "3,3 僵尸 敌", "4,2 僵尸 敌",
                  "4,3 僵尸 敌"}},
    // The farthest enemies move first, so the adjacent pair moves back as a
    // block; an enemy on the last row and the boss stay.
    {.name = "HitBackPushesEveryEnemyButTheBossAndLeaves",
     .played = T::SanYeCao,
     .board = {{T::NormalZombie, 2, 1, true},
               {T::NormalZombie, 3, 1, true},
               {T::NormalZombie, 4, 2, true},
               {T::Boss1, 2, 3, true}},
     .clicks = {{0, 0}},
     .boardOut = {"2,3 首领 敌", "3,1 僵尸 敌", "4,1 僵尸 敌", "4,2 僵尸 敌"}},
    // Hurt and frozen on the board, it arrives whole, friendly and without buffs.
    {.name = "HypnoTakesAnEnemyIntoTheHand",
     .played = T::Hypno,
     .board = {{T::NormalZombie, 3, 1, true}},
     .clicks = {{3, 1}},
     .prepare =
         [](SkillPlayTest& t) {
           Card* zombie = t.Cell(3, 1)->GetCardDriver()->GetCard();
           zombie->SkillManager()->AddCardBuff("Freeze", 2);
           zombie->cardData->SetHealth(2);
         },
     .boardOut = {},
     .handOut = {"僵尸"},
     .verify =
         [](SkillPlayTest& t) {
           Card* captured = t.hand->GetCardDrivers().front()->GetCard();
           EXPECT_FALSE(captured->cardData->IsEnemy);
           EXPECT_EQ(captured->cardData->Health(), captured->cardData->MaxHealth);
           EXPECT_EQ(captured->SkillManager()->GetbuffLayer<Game::Cards::Buff::Buff_Freeze>(), 0);
         }},
    {.name = "HypnoCannotTakeTheBoss",
     .played = T::Hypno,
     .board = {{T::Boss1, 3, 1, true}},
     .clicks = {{3, 1}},
     .boardOut = {"3,1 首领 敌"},
     .handOut = {"魅惑"},
     .sunOut = 5},
    {.name = "HypnoCannotTakeAnEpicEnemy",
     .played = T::Hypno,
     .board = {{T::BruteZombie, 3, 1, true}},
     .clicks = {{3, 1}},
     .boardOut = {"3,1 巨人 敌"},
     .handOut = {"魅惑"},
     .sunOut = 5},
    {.name = "LawnMakesAnUnplantableCellLawn",
     .played = T::Lawn,
     .board = {},
     .clicks = {{2, 2}},
     .kinds = {{2, 2, GridType::UnPlantable}, {2, 3, GridType::water}},
     .boardOut = {},
     .kindsOut = {"2,3 water"},
     .verify = [](SkillPlayTest& t) { EXPECT_TRUE(t.PlantableFor(T::PeaShooter, 2, 2)); }},
    {.name = "LawnOnWaterIsNotPlayed",
     .played = T::Lawn,
     .board = {},
     .clicks = {{2, 3}},
     .kinds = {{2, 3, GridType::water}},
     .boardOut = {},
     .handOut = {"草坪"},
     .sunOut = 5,
     .kindsOut = {"2,3 water"}},
    {.name = "LotusMakesWaterLawn",
     .played = T::Lotus,
     .board = {},
     .clicks = {{2, 3}},
     .kinds = {{2, 2, GridType::UnPlantable}, {2, 3, GridType::water}},
     .boardOut = {},
     .kindsOut = {"2,2 UnPlantable"},
     .verify = [](SkillPlayTest& t) { EXPECT_TRUE(t.PlantableFor(T::PeaShooter, 2, 3)); }},
    // The sunflower's one formula takes a pea shooter.
    {.name = "LiWuHeMergesWithTheOtherIngredient",
     .played = T::LiWuHe,
     .board = {{T::Sunflower, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {"1,1 双子"}},
    {.name = "LiWuHeIgnoresACardThatIsOnlyAnOutput",
     .played = T::LiWuHe,
     .board = {{T::Repeater, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {"1,1 双发"},
     .handOut = {"礼物"},
     .sunOut = 5},
    {.name = "MagicTrickSwapsTwoEnemies",
     .played = T::MagicTrick,
     .board = {{T::NormalZombie, 3, 1, true}, {T::BruteZombie, 4, 2, true}},
     .clicks = {{3, 1}, {4, 2}},
     .boardOut = {"3,1 巨人 敌", "4,2 僵尸 敌"}},
    {.name = "MagicTrickTwiceOnTheSameEnemyIsNotPlayed",
     .played = T::MagicTrick,
     .board = {{T::NormalZombie, 3, 1, true}, {T::BruteZombie, 4, 2, true}},
     .clicks = {{3, 1}, {3, 1}},
     .boardOut = {"3,1 僵尸 敌", "4,2 巨人 敌"},
     .handOut = {"戏法"},
     .sunOut = 5},
    {.name = "TransferHandGloveMovesToAFreeCell",
     .played = T::TransferHandGlove,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}, {2, 3}},
     .boardOut = {"2,3 豌豆"}},
    {.name = "TransferHandGloveSwapsTwoFriends",
     .played = T::TransferHandGlove,
     .board = {{T::PeaShooter, 1, 1}, {T::NutsWall, 2, 2}},
     .clicks = {{1, 1}, {2, 2}},
     .boardOut = {"1,1 坚果", "2,2 豌豆"}},
    // The nut may stand on lawn, but the sunflower not on the nut's water.
    {.name = "TransferHandGloveRefusesASwapTheOtherCannotStand",
     .played = T::TransferHandGlove,
     .board = {{T::NutsWall, 1, 1}, {T::Sunflower, 2, 2}},
     .clicks = {{1, 1}, {2, 2}},
     .kinds = {{1, 1, GridType::water}},
     .boardOut = {"1,1 坚果", "2,2 向日葵"},
     .handOut = {"手套"},
     .sunOut = 5,
     .kindsOut = {"1,1 water"}},
};

INSTANTIATE_TEST_SUITE_P(Board, BoardUsageTest, testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever formula is drawn, the partner is that formula's other ingredient,
// so the merge yields that formula's output: a pea shooter is in two formulas,
// one with a sunflower and one with another pea shooter.
TEST_F(SkillPlayTest, LiWuHeMergesByTheDrawnFormulaOnly) {
  std::vector<std::string> merges;
  EventMgr::AddListener<Msg::OnCardMerged>([&merges](Msg::OnCardMerged* m) {
    merges.push_back(NameOf(*m->sourceCardA) + "+" + NameOf(*m->sourceCardB) + "=" + NameOf(*m->mergedCard));
  });
  EXPECT_EQ(usage::U_LiWuHe::GetAvailableIngredientFormulas(formulas.get(), T::PeaShooter).size(), 2u);
  for (int col = 0; col < 5; ++col) {
    for (int row = 0; row < 2; ++row) {
      Plant(T::PeaShooter, row, col);
      CardDriver* gift = ToHand(T::LiWuHe);
      manager->AddSunCount(1);
      Pick(gift);
      ClickCell(row, col);
      StepSeconds(1.0f);
    }
  }
  ASSERT_EQ(merges.size(), 10u);
  for (const std::string& merge : merges) EXPECT_THAT(merge, testing::AnyOf("豌豆+豌豆=双发", "豌豆+向日葵=双子"));
  EXPECT_THAT(merges, testing::Contains("豌豆+向日葵=双子")) << "both formulas are drawn in ten plays";
  EXPECT_THAT(merges, testing::Contains("豌豆+豌豆=双发"));
}

// A hypnotised enemy without a usage of its own joins the hand but cannot be
// played: it shakes, with a warning, and nothing else happens.
TEST_F(SkillPlayTest, AHypnotisedEnemyWithoutAUsageIsNotPlayable) {
  testsupport::LogCapture log;
  Plant(T::ShellZombie, 3, 1, true);
  CardDriver* hypno = ToHand(T::Hypno);
  Pick(hypno);
  ClickCell(3, 1);
  StepSeconds(1.0f);
  ASSERT_EQ(HandNow(), std::vector<std::string>{"龟壳"});
  CardDriver* captured = hand->GetCardDrivers().front();
  EXPECT_FALSE(captured->GetCard()->cardData->IsEnemy);
  EXPECT_FALSE(captured->IsAbleToDisplay());
  EXPECT_TRUE(log.Contains("龟壳 has no usage and cannot be played"));
  captured->GetComponent<battle::CardClickReceiver>()->OnLeftClick();
  EXPECT_EQ(display->target.Get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The cell step of the glove marks the chosen card and the friends it may swap
// with, and draws the arrow from the chosen card.
TEST_F(SkillPlayTest, TransferHandGloveShowsTheChosenCardItsArrowAndItsSwaps) {
  Cell(1, 3)->gridType = GridType::water;
  Plant(T::PeaShooter, 1, 1);
  Plant(T::NutsWall, 2, 2);
  Plant(T::NutsWall, 1, 3);
  CardDriver* glove = ToHand(T::TransferHandGlove);
  Pick(glove);
  ClickCell(1, 1);
  PointAtCell(3, 3);
  EXPECT_EQ(display->target.Get(), glove) << "kept for the cell";
  EXPECT_THAT(Outlined(), ElementsAre("1,1", "2,2")) << "not the nut on water, where the pea may not stand";
  EXPECT_EQ(View(Cell(1, 1)->GetCardDriver()).dottedColor, usage::Marks::Selected);
  auto* glovesUsage = dynamic_cast<usage::UBase_HandleOneCardAndOneGrid*>(glove->GetCard()->Usage());
  ASSERT_NE(glovesUsage, nullptr);
  EXPECT_NE(glovesUsage->indicator, nullptr);
  EXPECT_THAT(ShownLines(), testing::Contains("3,3"));
  ClickCell(3, 3);
  StepSeconds(1.0f);
  EXPECT_EQ(glovesUsage->indicator, nullptr);
  EXPECT_TRUE(Outlined().empty());
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_EQ(TypeOn(3, 3), T::PeaShooter);
}

}  // namespace
}  // namespace skilltests
