// The skill cards that turn board cards and cells into cards, sun and turns,
// each played from the hand through its targeting base.
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "usages/skill/SkillPlaySupport.h"
#include "usages/skill/U_YuZhiBiLei.h"

namespace skilltests {
namespace {

using testing::ElementsAre;
using T = CardType;

void AtOneHealth(SkillPlayTest& test, int row, int col) {
  test.Cell(row, col)->GetCardDriver()->GetCard()->cardData->SetHealth(1);
}

// Hand cards the case put there itself, to look at afterwards.
std::vector<std::shared_ptr<Card>> kept;

class DeckSunTurnUsageTest : public SkillPlayTest, public testing::WithParamInterface<SkillCase> {
 protected:
  void TearDown() override {
    kept.clear();
    SkillPlayTest::TearDown();
  }
};

TEST_P(DeckSunTurnUsageTest, LeavesTheBoardAndPilesAsItSays) { Run(GetParam()); }

const SkillCase kDeckSunTurnCases[] = {
    {.name = "DisplayCardFromDiscardOnlyGoesToTheDiscardPile",
     .played = T::Imitator,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {"1,1 豌豆"}},
    {.name = "DissolveThawsOneLayerForTwoSun",
     .played = T::Dissolve,
     .board = {{T::NormalZombie, 3, 1, true}},
     .clicks = {{3, 1}},
     .prepare =
         [](SkillPlayTest& t) { t.Cell(3, 1)->GetCardDriver()->GetCard()->SkillManager()->AddCardBuff("Freeze", 2); },
     .boardOut = {"3,1 僵尸 敌 Buff_Freezex1"},
     .sunOut = 6},
    {.name = "DissolveWithoutFreezeGivesNoSun",
     .played = T::Dissolve,
     .board = {{T::NormalZombie, 3, 1, true}},
     .clicks = {{3, 1}},
     .boardOut = {"3,1 僵尸 敌"}},
    // Two live friendly creatures, the target among them; not the zombie.
    {.name = "HarvestDrawsOnePerFriendlyCreature",
     .played = T::Harvest,
     .board = {{T::PeaShooter, 1, 1}, {T::Sunflower, 1, 2}, {T::NormalZombie, 3, 3, true}},
     .clicks = {{1, 1}},
     .drawPile = {T::PeaShooter, T::NutsWall, T::Sunflower},
     .boardOut = {"1,1 豌豆", "1,2 向日葵", "3,3 僵尸 敌"},
     .handOut = {"向日葵", "坚果"},
     .drawOut = {"豌豆"}},
    {.name = "HeLieBianDoublesTheSunLeft",
     .played = T::HeLieBian,
     .board = {},
     .clicks = {{2, 2}},
     .boardOut = {},
     .sunOut = 8},
    {.name = "HeLieBianWithNoSunLeftGainsNothing",
     .played = T::HeLieBian,
     .board = {},
     .clicks = {{2, 2}},
     .sunIn = 1,
     .boardOut = {},
     .sunOut = 0},
    {.name = "JuNengHuDunShieldsAndDraws",
     .played = T::JuNengHuDun,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .drawPile = {T::Sunflower, T::NutsWall},
     .boardOut = {"1,1 豌豆 Buff_Buffer_Tempx1"},
     .handOut = {"坚果"},
     .drawOut = {"向日葵"}},
    // Without the flight panel the plant still dies; its stronger copy is on top.
    {.name = "LuoyeGuiGenReturnsAStrongerCopyOnTop",
     .played = T::LuoyeGuiGen,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .drawPile = {T::NutsWall},
     .boardOut = {},
     .drawOut = {"豌豆", "坚果"},
     .verify =
         [](SkillPlayTest& t) {
           auto top = t.deck->drawPile->GetCards().back();
           EXPECT_EQ(top->cardData->ActualDamage, 3) << "1 of its own and 2 more";
         }},
    {.name = "MycelialGrowthAddsTwoSmallShrooms",
     .played = T::JunSi,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{2, 2}},
     .boardOut = {"1,1 豌豆"},
     .handOut = {"小菇", "小菇"}},
    {.name = "PotentialAccumulationStoresStrengthAndEndsTheTurn",
     .played = T::PotentialAccumulation,
     .board = {{T::PeaShooter, 1, 1}, {T::Sunflower, 1, 2}, {T::NormalZombie, 3, 3, true}},
     .clicks = {{1, 2}},
     .boardOut = {"1,1 豌豆 Buff_PotentialAccumulationTempx1", "1,2 向日葵 Buff_PotentialAccumulationTempx1",
                  "3,3 僵尸 敌"},
     .endsTurn = true},
    // Every card at 1 health goes, each with its own sun and card: the plant,
    // the zombie and a skill card standing on the board.
    {.name = "RecycleProtocolRecyclesEveryCardAtOneHealth",
     .played = T::RecycleProtocol,
     .board = {{T::PeaShooter, 1, 1}, {T::Sunflower, 1, 2}, {T::NormalZombie, 3, 3, true}, {T::Imitator, 0, 4}},
     .clicks = {{1, 1}},
     .drawPile = {T::NutsWall, T::PeaShooter, T::Sunflower, T::NutsWall},
     .prepare =
         [](SkillPlayTest& t) {
           AtOneHealth(t, 1, 1);
           AtOneHealth(t, 3, 3);
           AtOneHealth(t, 0, 4);
         },
     .boardOut = {"1,2 向日葵"},
     .handOut = {"坚果", "向日葵", "豌豆"},
     .drawOut = {"坚果"},
     .sunOut = 7},
    {.name = "RecycleProtocolNeedsACreatureAtOneHealth",
     .played = T::RecycleProtocol,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {"1,1 豌豆"},
     .handOut = {"回收协议"},
     .sunOut = 5},
    {.name = "SunShovelTurnsAFriendIntoThreeSun",
     .played = T::SunShovel,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {},
     .sunOut = 7},
    {.name = "UprootDraws",
     .played = T::UpRoot,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .drawPile = {T::NutsWall, T::Sunflower, T::PeaShooter},
     .boardOut = {},
     .handOut = {"豌豆", "向日葵"},
     .drawOut = {"坚果"}},
    // No cost goes below 0; the turn ends, also with nothing else in the hand.
    {.name = "YangGuangTuYaCheapensTheHandAndEndsTheTurn",
     .played = T::YangGuangTuYa,
     .board = {},
     .clicks = {{2, 2}},
     .prepare =
         [](SkillPlayTest& t) {
           kept = {t.ToHand(T::Repeater)->CardPtr(), t.ToHand(T::SmallShroom)->CardPtr()};
           kept[0]->cardData->SunCost = 2;
         },
     .boardOut = {},
     .handOut = {"双发", "小菇"},
     .endsTurn = true,
     .verify =
         [](SkillPlayTest&) {
           ASSERT_EQ(kept.size(), 2u);
           EXPECT_EQ(kept[0]->cardData->SunCost, 1);
           EXPECT_EQ(kept[1]->cardData->SunCost, 0);
         }},
    {.name = "YangGuangTuYaWithAnEmptyHandEndsTheTurn",
     .played = T::YangGuangTuYa,
     .board = {},
     .clicks = {{2, 2}},
     .boardOut = {},
     .endsTurn = true},
    {.name = "YuZhiBiLeiWithAnEmptyDrawPileOnlyArmours",
     .played = T::YuZhiBiLei,
     .board = {{T::PeaShooter, 1, 1}},
     .clicks = {{1, 1}},
     .boardOut = {"1,1 豌豆 甲3"}},
};

INSTANTIATE_TEST_SUITE_P(DeckSunTurn, DeckSunTurnUsageTest, testing::ValuesIn(kDeckSunTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the flight panel the plant dies first, then its copy flies to the draw
// pile and lands there once the flight is over.
TEST_F(SkillPlayTest, LuoyeGuiGenFliesTheCopyToTheDrawPile) {
  UsePanel();
  Plant(T::PeaShooter, 1, 1);
  CardDriver* leaf = ToHand(T::LuoyeGuiGen);
  Pick(leaf);
  ClickCell(1, 1);
  StepSeconds(0.5f);
  EXPECT_TRUE(BoardNow().empty());
  EXPECT_TRUE(DrawNow().empty()) << "still in flight";
  ASSERT_FALSE(panel.flights.empty());
  EXPECT_EQ(panel.flights.back().kind, "one from world");
  EXPECT_EQ(panel.flights.back().to, battle::ICardTweenPanel::DrawPilePos);
  EXPECT_FLOAT_EQ(panel.flights.back().delay, 0.3f);
  StepSeconds(1.5f);
  EXPECT_THAT(DrawNow(), ElementsAre("豌豆"));
  EXPECT_TRUE(MyInput::HandleList().empty());
}

// The armour comes first; the picker offers the draw pile by type, one card
// exactly, no cancel; the confirmed card leaves the pile for good.
TEST_F(SkillPlayTest, YuZhiBiLeiRemovesThePickedCardFromTheDrawPile) {
  Plant(T::PeaShooter, 1, 1);
  SetDrawPile({T::NutsWall, T::Sunflower, T::PeaShooter});
  CardDriver* wall = ToHand(T::YuZhiBiLei);
  Pick(wall);
  ClickCell(1, 1);
  StepSeconds(0.5f);
  EXPECT_THAT(BoardNow(), ElementsAre("1,1 豌豆 甲3"));
  ASSERT_TRUE(picker.open);
  EXPECT_EQ(picker.offered.size(), 3u);
  EXPECT_EQ(picker.hint, usage::U_YuZhiBiLei::PickHint);
  EXPECT_EQ(picker.sortType, battle::ICardPicker::SortType::ByType);
  EXPECT_EQ(picker.minSelect, 1);
  EXPECT_EQ(picker.maxSelect, 1);
  EXPECT_FALSE(picker.allowManualCancel);
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("LOCK")) << "held while the player chooses";
  StepSeconds(2.0f);
  EXPECT_THAT(MyInput::HandleList(), ElementsAre("LOCK"));

  picker.Answer({deck->drawPile->GetCards()[1]});
  StepSeconds(0.2f);
  EXPECT_THAT(DrawNow(), ElementsAre("豌豆", "坚果"));
  EXPECT_TRUE(MyInput::HandleList().empty());
}

// A picker closed without a confirmation ends the play: nothing is removed and
// the input comes back.
TEST_F(SkillPlayTest, YuZhiBiLeiEndsWhenThePickerClosesWithoutAPick) {
  testsupport::LogCapture log;
  Plant(T::PeaShooter, 1, 1);
  SetDrawPile({T::NutsWall, T::Sunflower});
  CardDriver* wall = ToHand(T::YuZhiBiLei);
  Pick(wall);
  ClickCell(1, 1);
  StepSeconds(0.3f);
  ASSERT_TRUE(picker.open);
  picker.CloseSilently();
  StepSeconds(0.2f);
  EXPECT_TRUE(MyInput::HandleList().empty());
  EXPECT_THAT(DrawNow(), ElementsAre("向日葵", "坚果"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace skilltests
