// The skill cards that spread, double, move or add poison, electricity and frost.
#include <gmock/gmock.h>

#include "cards/state/GameGloabalState.h"
#include "usages/skill/SkillCardPlaySupport.h"

namespace usagetests {
namespace {

using testing::UnorderedElementsAreArray;

// Checks cards that work on layers of poison, charge and frost against a small board with two
// friends and three enemies. Each test lays down starting layers, plays a card through PlayOn,
// then compares the layers, the recorded effects and the wait that closes the play. Setup layers
// go on before the play, because the cards read what is already there to choose targets or
// amounts. Where effects are counted, ClearEffects runs between the two, so that the counts belong
// to the play alone.
class PoisonUsagesTest : public SkillCardTest {
 public:
  void SetUp() override {
    SkillCardTest::SetUp();
    pea = Plant(CardType::PeaShooter, 0, 1);
    cover = Plant(CardType::Repeater, 0, 3);
    // Makes this friend something other than a creature: MetalPoison must pass over it, while
    // Catalyst and FreezeEvolution still accept it.
    Data(cover).CardClass = Game::Cards::CardClass::Grid;
    zombie = Plant(CardType::NormalZombie, 4, 3, true);
    other = Plant(CardType::NormalZombie, 4, 1, true);
    third = Plant(CardType::NormalZombie, 3, 4, true);
    // The maximum is raised before the health, so 50 never exceeds it, and the enemies have room
    // to lose health and still be there for the layer checks.
    for (CardDriver* enemy : {zombie, other, third}) {
      Data(enemy).MaxHealth = 50;
      Data(enemy).SetHealth(50);
    }
  }
  // Public because the table's lambdas reach these through a PoisonUsagesTest reference, which
  // protected access from the derived test class would not allow.
  CardDriver* pea = nullptr;
  CardDriver* cover = nullptr;
  CardDriver* zombie = nullptr;
  CardDriver* other = nullptr;
  CardDriver* third = nullptr;
};

TEST_F(PoisonUsagesTest, EachCardAimsAtItsKindOfCard) {
  const std::vector<std::string> enemies{"4,3", "4,1", "3,4"};
  const std::vector<std::string> all{"0,1", "0,3", "4,3", "4,1", "3,4"};
  // One enemy is poisoned, another charged and the third left plain, so a card that needs a
  // certain buff outlines a single cell: 4,3 for poison and 4,1 for charge.
  steps::AddLayers(zombie, "Venom", 2);
  steps::AddLayers(other, "Electricity", 1);
  const std::vector<std::pair<CardType, std::vector<std::string>>> rows{
      {CardType::Biohazard, {"4,3"}},        {CardType::Catalyst, all},
      {CardType::MetalPoison, {"0,1", "4,3", "4,1", "3,4"}},  // creatures of both sides
      {CardType::VenomTransfer, {"4,3"}},    {CardType::Thunder, enemies},
      {CardType::ThunderForce, {"4,1"}},     {CardType::ThunderStorm, enemies},
      {CardType::IceClaw, enemies},          {CardType::FreezeEvolution, all},
  };
  for (const auto& [type, expected] : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(type));
    CardDriver* card = ToHand(type);
    Pick(card);
    EXPECT_THAT(Outlined(), UnorderedElementsAreArray(expected));
    // An empty cell that is no target sends the card back to the hand, so the next row starts
    // without a pick under way.
    ClickCell(2, 0);
    EXPECT_TRUE(InHand(card));
    StepSeconds(0.1f);
  }
}

TEST_F(PoisonUsagesTest, BiohazardSpreadsThePoisonToEveryOtherEnemy) {
  steps::AddLayers(zombie, "Venom", 3);
  ClearEffects({zombie, other, third, pea});
  ASSERT_TRUE(PlayOn(CardType::Biohazard, 4, 3));
  EXPECT_EQ(Layers(zombie, "Venom"), 3) << "keeps its own";
  EXPECT_EQ(Layers(other, "Venom"), 3);
  EXPECT_EQ(Layers(third, "Venom"), 3);
  EXPECT_EQ(Layers(pea, "Venom"), 0);
  EXPECT_EQ(Count(other, "flash poison"), 1);
  EXPECT_EQ(Count(zombie, "shake"), 2);
  ExpectClosingWait(0.3f);
}

TEST_F(PoisonUsagesTest, BiohazardAloneSpreadsNothingButStillWaits) {
  for (CardDriver* enemy : {other, third}) enemy->StartDriverCoroutine(enemy->DestroySelf(false));
  // Gives the destroy routines time to finish, so the poisoned zombie is the only enemy left when
  // the card is played.
  StepSeconds(0.2f);
  steps::AddLayers(zombie, "Venom", 3);
  ASSERT_TRUE(PlayOn(CardType::Biohazard, 4, 3));
  ExpectClosingWait(0.3f);
}

TEST_F(PoisonUsagesTest, EveryGainOfPoisonGetsTheRunsExtraLayersOnce) {
  // Set before the first layers so that the setup gain counts too: 3 + 1 = 4. Biohazard then
  // passes on 4 + 1 = 5, and Catalyst adds 4 + 1 to the zombie's 4, giving 9. Adding the extra
  // twice in one gain would show as 6 or 10.
  Game::ITEM::GameGloabalState::GlobalExtraVenomLayerOnGain = 1;
  steps::AddLayers(zombie, "Venom", 3);  // 4
  ASSERT_TRUE(PlayOn(CardType::Biohazard, 4, 3));
  StepSeconds(0.5f);
  EXPECT_EQ(Layers(other, "Venom"), 5);
  ASSERT_TRUE(PlayOn(CardType::Catalyst, 4, 3));
  StepSeconds(1.2f);
  EXPECT_EQ(Layers(zombie, "Venom"), 9);
  Game::ITEM::GameGloabalState::GlobalExtraVenomLayerOnGain = 0;
}

TEST_F(PoisonUsagesTest, EachCardAddsItsLayers) {
  struct Row {
    const char* name;
    CardType card;
    int row, col;
    // The first may be null when a row needs no preparation; the second is called without a test,
    // so each row must supply it.
    std::function<void(PoisonUsagesTest&)> before, check;
    float wait;
  };
  const std::vector<Row> rows{
      {"catalyst doubles the poison", CardType::Catalyst, 4, 3, [](auto& t) { steps::AddLayers(t.zombie, "Venom", 4); },
       [](auto& t) {
         EXPECT_EQ(Layers(t.zombie, "Venom"), 8);
         EXPECT_EQ(Count(t.zombie, "flash poison"), 1);
       },
       1.0f},
      {"catalyst without poison adds none", CardType::Catalyst, 4, 3, nullptr,
       [](auto& t) { EXPECT_FALSE(Has(t.zombie, "Venom")); }, 1.0f},
      {"metal poison on a friend", CardType::MetalPoison, 0, 1, nullptr,
       [](auto& t) {
         EXPECT_EQ(Data(t.pea).Defence(), 2);
         EXPECT_EQ(Layers(t.pea, "Venom"), 3);
       },
       0.25f},
      {"thunder storm counts the living enemies", CardType::ThunderStorm, 4, 3, nullptr,
       [](auto& t) { EXPECT_EQ(Layers(t.zombie, "Electricity"), 3); }, 0.2f},
      {"thunder force doubles every charge", CardType::ThunderForce, 4, 3,
       [](auto& t) {
         steps::AddLayers(t.zombie, "Electricity", 2);
         steps::AddLayers(t.other, "Electricity", 3);
       },
       [](auto& t) {
         EXPECT_EQ(Layers(t.zombie, "Electricity"), 4);
         EXPECT_EQ(Layers(t.other, "Electricity"), 6);
         // The card is aimed at one zombie but doubles charges across the enemies, 2 to 4 and 3 to
         // 6; doubling nothing must not create a buff.
         EXPECT_FALSE(Has(t.third, "Electricity")) << "uncharged stays uncharged";
       },
       0.2f},
      {"freeze evolution", CardType::FreezeEvolution, 4, 3, nullptr,
       [](auto& t) { EXPECT_EQ(Layers(t.zombie, "Freeze"), 2); }, 0.4f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one board, so leftover layers or armour would shift the next row's exact
    // numbers, such as the 2 defence expected from MetalPoison.
    for (CardDriver* d : {pea, zombie, other, third}) {
      d->GetCard()->SkillManager()->RemoveAllBuff();
      Data(d).SetDefence(0);
    }
    if (row.before) row.before(*this);
    ClearEffects({pea, zombie, other, third});
    ASSERT_TRUE(PlayOn(row.card, row.row, row.col));
    EXPECT_TRUE(PlayedInDiscard());
    // Runs before the closing wait is measured, so the layers must already be in place when PlayOn
    // returns.
    row.check(*this);
    ExpectClosingWait(row.wait);
    StepSeconds(0.3f);
  }
}

TEST_F(PoisonUsagesTest, VenomTransferMovesAllThePoisonEitherWay) {
  steps::AddLayers(zombie, "Venom", 5);
  ASSERT_TRUE(PlayOn(CardType::VenomTransfer, {4, 3}, {0, 1}));
  // Asks for the buff to be gone, which is stricter than finding it at 0 layers.
  EXPECT_FALSE(Has(zombie, "Venom")) << "none left at all";
  EXPECT_EQ(Layers(pea, "Venom"), 5);
  EXPECT_EQ(Count(zombie, "flash poison"), 1);
  EXPECT_EQ(Count(pea, "flash poison"), 1);
  ExpectClosingWait(0.3f);
  StepSeconds(0.2f);
  // The same 5 layers now go from the friend to another enemy, which proves the other direction
  // and that the first move left a normal, movable stack.
  ASSERT_TRUE(PlayOn(CardType::VenomTransfer, {0, 1}, {4, 1}));
  EXPECT_EQ(Layers(other, "Venom"), 5);
  EXPECT_FALSE(Has(pea, "Venom"));
}

TEST_F(PoisonUsagesTest, ThunderAndIceClawDrawButNeverThePlayedCard) {
  for (int i = 0; i < 4; ++i) deck->PutCardOnDrawPileTop(Make(CardType::FirstAid));
  // Counted before either card is played, so the played cards are not in it: Thunder draws one for
  // cards + 1, then IceClaw draws two for cards + 3.
  const int cards = static_cast<int>(hand->GetAllHandsCard().size());
  ASSERT_TRUE(PlayOn(CardType::Thunder, 4, 3));
  StepSeconds(1.5f);
  EXPECT_EQ(Layers(zombie, "Electricity"), 2);
  EXPECT_EQ(static_cast<int>(hand->GetAllHandsCard().size()), cards + 1);
  EXPECT_FALSE(Locked());

  ASSERT_TRUE(PlayOn(CardType::IceClaw, 4, 1));
  StepSeconds(2.0f);
  EXPECT_EQ(Layers(other, "Ice"), 1);
  EXPECT_EQ(static_cast<int>(hand->GetAllHandsCard().size()), cards + 3);
  // Compares the card objects, not their types, so a drawn card of the same type would not fail
  // here.
  for (const auto& inHand : hand->GetAllHandsCard()) EXPECT_NE(inHand, played);
}

}  // namespace
}  // namespace usagetests
