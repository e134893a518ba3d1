// The skill cards that hurt cards on the board: single hits, hits on every
// enemy, hits that pay or capture on a kill, hits that grow with each play of
// the same card, a sacrifice, and the picks from the hand that follow two of them.
#include <optional>

#include <gmock/gmock.h>

#include "battle/CardInventory.h"
#include "battle/IBattleUIServices.h"
#include "cards/CardDescriber.h"
#include "cards/CardFactory.h"
#include "usages/skill/ExhaustPick.h"
#include "support/LogCapture.h"
#include "usages/skill/SkillCardPlaySupport.h"
#include "usages/skill/U_Rake.h"
#include "usages/skill/U_SunSlash.h"

namespace usagetests {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Opens with the candidates and confirms when the test says so.
class PickerStandIn : public battle::ICardPicker {
 public:
  std::vector<battle::CardPtr> offered;
  std::string hint;
  // Kept until the test calls it; until then the usage that opened the picker goes on waiting.
  Confirm confirm;
  int opened = 0;
  void OpenForSelection(const std::vector<battle::CardPtr>& cards, Confirm onConfirm, SortType, int, int,
                        const std::string& text, bool, std::function<void()>) override {
    offered = cards;
    hint = text;
    confirm = std::move(onConfirm);
    ++opened;
  }
};

// Three enemies start at 20 health, so a hit can be read off as 20 minus what is left. The
// recording picker serves as the ICardPicker from the end of SetUp to the start of TearDown.
class DamageUsagesTest : public SkillCardTest {
 public:
  void SetUp() override {
    SkillCardTest::SetUp();
    pea = Plant(CardType::PeaShooter, 0, 1);
    nut = Plant(CardType::NutsWall, 1, 2);
    zombie = Plant(CardType::NormalZombie, 4, 3, true);
    far = Plant(CardType::NormalZombie, 4, 1, true);
    boss = Plant(CardType::Boss1, 3, 4, true);
    for (CardDriver* enemy : {zombie, far, boss}) {
      Data(enemy).MaxHealth = 20;
      Data(enemy).SetHealth(20);
    }
    picker_.emplace(&picker);
  }
  void TearDown() override {
    picker_.reset();
    SkillCardTest::TearDown();
  }
  static int Health(CardDriver* driver) { return Data(driver).Health(); }
  // Puts the played card back into the hand, as a later draw would.
  CardDriver* BackToHand(const std::shared_ptr<Card>& card) {
    // The card leaves the discard pile first, so it is not in two piles at once. The new driver is
    // made for the same Card, which keeps what its usage has gathered, such as a grown damage.
    deck->RemoveFromDiscardPile(card);
    CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(card);
    hand->Join(driver);
    StepSeconds(0.5f);
    return driver;
  }
  // Replays the card held in played, so an earlier play must have set it and ended with the card
  // in the discard pile. No time passes after the click; the caller waits for the hit.
  void PlayAgain(int row, int col) {
    CardDriver* card = BackToHand(played);
    Pick(card);
    ClickCell(row, col);
  }

  CardDriver* pea = nullptr;
  CardDriver* nut = nullptr;
  CardDriver* zombie = nullptr;
  CardDriver* far = nullptr;
  CardDriver* boss = nullptr;
  PickerStandIn picker;

 private:
  // Optional, so the registration can begin in SetUp and end in TearDown instead of lasting as
  // long as the fixture object.
  std::optional<Quillmoor::ScopedService<battle::ICardPicker>> picker_;
};

TEST_F(DamageUsagesTest, EachCardAimsAtItsKindOfCard) {
  const std::vector<std::string> friends{"0,1", "1,2"};
  const std::vector<std::string> enemies{"4,3", "4,1", "3,4"};
  const std::vector<std::string> all{"0,1", "1,2", "4,3", "4,1", "3,4"};
  // FleshImpact needs armour: with 2 on the pea and none on the nut, 0,1 is its one target.
  Data(pea).SetDefence(2);
  const std::vector<std::pair<CardType, std::vector<std::string>>> rows{
      {CardType::BloodForBlood, friends}, {CardType::FleshImpact, {"0,1"}},  // armour only
      {CardType::SunJudge, enemies},      {CardType::MasterBall, {"4,3", "4,1"}},  // never the boss
      {CardType::Rake, enemies},          {CardType::RouRuoZhanJi, enemies}, {CardType::SonicBoom, enemies},
      {CardType::SunSlash, all},          {CardType::Wither, friends},        {CardType::YaoWuZhuShe, all},
      {CardType::ZheZhi, friends},
  };
  for (const auto& [type, expected] : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(type));
    CardDriver* card = ToHand(type);
    Pick(card);
    EXPECT_THAT(Outlined(), UnorderedElementsAreArray(expected));
    ClickCell(2, 0);
    EXPECT_TRUE(InHand(card)) << "an empty cell is no target";
    StepSeconds(0.1f);
  }
}

TEST_F(DamageUsagesTest, SingleHitsLandOnTheCardAimedAt) {
  struct Row {
    const char* name;
    CardType card;
    int row, col;
    std::function<void(DamageUsagesTest&)> check;
    float wait;
  };
  Data(pea).MaxHealth = 9;
  Data(pea).SetHealth(9);
  // The rows build on each other and must keep this order. Zombie: 20 - 3 = 17, then 17 - 5 = 12.
  // Pea: wither takes 2 of its 4 armour and leaves health at 9; pruning then takes 2 health, 9 to
  // 7, and leaves the other 2 armour.
  const std::vector<Row> rows{
      {"judgement", CardType::SunJudge, 4, 3, [](auto& t) { EXPECT_EQ(Health(t.zombie), 17); }, 0.6f},
      {"master ball", CardType::MasterBall, 4, 3, [](auto& t) { EXPECT_EQ(Health(t.zombie), 12); }, 0.35f},
      {"wither on a friendly card takes its armour first", CardType::Wither, 0, 1,
       [](auto& t) {
         EXPECT_EQ(Health(t.pea), 9);
         EXPECT_EQ(Data(t.pea).Defence(), 2);
       },
       0.3f},
      {"pruning hurts through armour and adds power", CardType::ZheZhi, 0, 1,
       [](auto& t) {
         EXPECT_EQ(Health(t.pea), 7);
         EXPECT_EQ(Data(t.pea).Defence(), 2);
         EXPECT_EQ(Layers(t.pea, "Power"), 3);
       },
       0.3f},
  };
  Data(pea).SetDefence(4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(PlayOn(row.card, row.row, row.col));
    ExpectClosingWait(row.wait);
    StepSeconds(0.5f);
    row.check(*this);
  }
}

TEST_F(DamageUsagesTest, JudgementPaysThreeSunOnlyForAKill) {
  Data(zombie).SetHealth(3);
  const int sun = Sun();
  ASSERT_TRUE(PlayOn(CardType::SunJudge, 4, 3));
  StepSeconds(1.5f);
  EXPECT_EQ(Cell(4, 3)->GetCardDriver(), nullptr);
  // Minus 1 for the cost, plus 3 for the kill, as the hit of 3 meets 3 health. The next target
  // starts at 20 and survives, so there only the cost counts.
  EXPECT_EQ(Sun(), sun - 1 + 3);
  ASSERT_TRUE(PlayOn(CardType::SunJudge, 4, 1));
  StepSeconds(1.5f);
  EXPECT_EQ(Sun(), sun - 1 + 3 - 1) << "no kill, no sun";
}

TEST_F(DamageUsagesTest, MasterBallPutsACardOfTheVictimsKindIntoTheRunsDeck) {
  battle::CardInventory inventory;
  player.inventory = &inventory;
  Quillmoor::ScopedService<battle::IBattlePlayer> installed(&player);
  // The ball hits for 5, so 5 health is just low enough for the capture.
  Data(zombie).SetHealth(5);
  ASSERT_TRUE(PlayOn(CardType::MasterBall, 4, 3));
  StepSeconds(2.0f);
  ASSERT_EQ(inventory.CardList.size(), 1u);
  EXPECT_EQ(inventory.CardList.front()->CardType, CardType::NormalZombie);
  // The inventory ends with this test body, so the player must not keep a pointer to it.
  player.inventory = nullptr;
}

TEST_F(DamageUsagesTest, BloodForBloodHitsEveryEnemyForHalfTheHealthAndThenKillsTheCard) {
  // An odd health shows the rounding: half of 7 counts as 3, so each enemy goes from 20 to 17.
  Data(pea).MaxHealth = 7;
  Data(pea).SetHealth(7);
  ASSERT_TRUE(PlayOn(CardType::BloodForBlood, 0, 1));
  // By 0.3 s the hits have landed while the pea's death routine still holds the lock, so both can
  // be checked here.
  StepSeconds(0.3f);
  EXPECT_EQ(Health(zombie), 17);
  EXPECT_EQ(Health(far), 17);
  EXPECT_EQ(Health(boss), 17);
  EXPECT_EQ(Health(nut), 4) << "friends are spared";
  EXPECT_TRUE(Locked()) << "the death routine, then 0.9 s";
  StepSeconds(3.0f);
  EXPECT_EQ(Cell(0, 1)->GetCardDriver(), nullptr);
  EXPECT_FALSE(Locked());
}

// The pea looks along its own column: the friendly nut in row 2 is skipped and far in row 4 takes
// 3, the pea's armour. The zombie stands in column 3, out of the line.
TEST_F(DamageUsagesTest, FleshImpactStrikesTheFirstEnemyAheadForTheArmourItKeeps) {
  Plant(CardType::NutsWall, 2, 1);  // passed over
  Data(pea).SetDefence(3);
  ASSERT_TRUE(PlayOn(CardType::FleshImpact, 0, 1));
  StepSeconds(2.0f);
  EXPECT_EQ(Health(far), 17);
  EXPECT_EQ(Health(zombie), 20);
  EXPECT_EQ(Data(pea).Defence(), 3);
  EXPECT_FALSE(Locked());
}

TEST_F(DamageUsagesTest, SonicBoomHitsEachEnemyOnceATenthOfASecondApart) {
  CardDriver* card = ToHand(CardType::SonicBoom);
  // Played step by step instead of through PlayOn, to look at the cards between pick and click, so
  // played has to be set here.
  played = card->CardPtr();
  Pick(card);
  PointAtCell(4, 3);
  EXPECT_EQ(View(zombie).dottedColor, usage::Marks::Unselected) << "no hover highlight";
  Click();
  EXPECT_FALSE(InHand(card));
  // Three enemies at 0.1 s each make up the 0.3 s.
  ExpectClosingWait(0.3f);
  StepSeconds(0.5f);
  for (CardDriver* enemy : {zombie, far, boss}) EXPECT_EQ(Health(enemy), 16);
}

// The damage grows by 1 with each play: 3, 4 and 5 take the zombie from 20 to 8, and the next hit
// would be 6. The growth belongs to this one Card's usage, which is why PlayAgain must bring back
// the same object.
TEST_F(DamageUsagesTest, RakeGrowsWithEveryPlayOfTheSameCardAndOnlyForThatCard) {
  ASSERT_TRUE(PlayOn(CardType::Rake, 4, 3));
  StepSeconds(0.8f);
  PlayAgain(4, 3);
  StepSeconds(0.8f);
  PlayAgain(4, 3);
  StepSeconds(0.8f);
  EXPECT_EQ(Health(zombie), 20 - 3 - 4 - 5);
  auto* rake = static_cast<usage::U_Rake*>(played->Usage());
  EXPECT_EQ(rake->Damage(), 6);
  EXPECT_THAT(played->describer()->GetDescription(), testing::HasSubstr("6")) << "the description shows the grown value";
  // Another card of the same kind, as the next battle makes them, starts anew.
  auto fresh = Make(CardType::Rake);
  EXPECT_EQ(static_cast<usage::U_Rake*>(fresh->Usage())->Damage(), 3);
}

TEST_F(DamageUsagesTest, SunSlashGrowsUpToItsLimitAndItsCutGoesWithTheEffect) {
  ASSERT_TRUE(PlayOn(CardType::SunSlash, 4, 3));
  // The three waits add up to the 0.8 s of the later plays, split to look at the effect while it
  // runs, at 0.3 s, and after it, at 0.5 s.
  StepSeconds(0.3f);
  EXPECT_NE(engine::GameObject::Find("SunSlash(Clone)"), nullptr) << "over the card while the effect runs";
  StepSeconds(0.2f);
  EXPECT_EQ(engine::GameObject::Find("SunSlash(Clone)"), nullptr) << "gone with it";
  StepSeconds(0.3f);
  PlayAgain(4, 3);
  StepSeconds(0.8f);
  PlayAgain(4, 3);
  StepSeconds(0.8f);
  // 2, then 3, then 3 again: the limit stops the growth after one step, and 12 health is left.
  EXPECT_EQ(Health(zombie), 20 - 2 - 3 - 3);
  EXPECT_EQ(static_cast<usage::U_SunSlash*>(played->Usage())->Damage(), 3);
}

TEST_F(DamageUsagesTest, WeakeningLowersTheAttackAndGivesASkillCardInTheHandTheExhaustTag) {
  CardDriver* skill = ToHand(CardType::SunArmor);
  ToHand(CardType::PeaShooter);
  ASSERT_TRUE(PlayOn(CardType::RouRuoZhanJi, 4, 3));
  // The zombie had no Power before, so the count goes below zero instead of stopping at 0.
  EXPECT_EQ(Layers(zombie, "Power"), -1);
  ASSERT_EQ(picker.opened, 1);
  EXPECT_EQ(picker.hint, usage::ExhaustPick::AddHint);
  ASSERT_THAT(picker.offered, ElementsAre(skill->CardPtr())) << "no creature, not the played card";
  StepSeconds(1.0f);
  EXPECT_TRUE(Locked()) << "waits for the pick";
  // Only this call lets the usage finish. Two updates follow so that it can resume, add the tag
  // and release the lock.
  picker.confirm({skill->CardPtr()});
  Step();
  Step();
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Has(skill, "Exhaust"));
}

TEST_F(DamageUsagesTest, InjectionTakesTheExhaustTagOffAHandCard) {
  CardDriver* tagged = ToHand(CardType::SunArmor);
  tagged->GetCard()->SkillManager()->AddCardSkill("Exhaust", false);
  ToHand(CardType::FirstAid);
  ASSERT_TRUE(PlayOn(CardType::YaoWuZhuShe, 4, 3));
  EXPECT_EQ(Health(zombie), 19);
  ASSERT_THAT(picker.offered, ElementsAre(tagged->CardPtr()));
  EXPECT_EQ(picker.hint, usage::ExhaustPick::RemoveHint);
  picker.confirm({tagged->CardPtr()});
  Step();
  Step();
  EXPECT_FALSE(Has(tagged, "Exhaust"));
  EXPECT_FALSE(Locked());
}

TEST_F(DamageUsagesTest, APowerBuffThatTheLayersBringTo0Goes) {
  // 1 layer and the card's -1 make 0; one update later the buff itself is gone and the attack is
  // its plain 1.
  steps::AddLayers(zombie, "Power", 1);
  ASSERT_TRUE(PlayOn(CardType::RouRuoZhanJi, 4, 3));
  Step();
  EXPECT_FALSE(Has(zombie, "Power"));
  EXPECT_EQ(Data(zombie).AttackDamage(), 1);
}

// Cards whose usage asset lacks its keys: each key reads 0 with an error, and
// the card does its steps with 0.
TEST_F(DamageUsagesTest, AUsageAssetWithoutItsKeysPlaysWithZeros) {
  // With cards on the draw pile, an unchanged hand size at the end shows that none was drawn, not
  // that there was none to draw.
  for (int i = 0; i < 2; ++i) deck->PutCardOnDrawPileTop(Make(CardType::FirstAid));
  const size_t cards = hand->GetAllHandsCard().size();
  testsupport::LogCapture log;
  // Sun armour: no armour and no "DF:" text.
  floatText.texts.clear();
  ASSERT_TRUE(PlayOn(CardType::Advance, 0, 1));
  EXPECT_TRUE(log.Contains("Attribute value not found"));
  EXPECT_EQ(Data(pea).Defence(), 0);
  for (const auto& text : floatText.texts) EXPECT_EQ(text.content.find("DF:"), std::string::npos);
  ExpectClosingWait(0.3f);
  // Rake: hits for 0 and never grows, the key staying absent.
  ASSERT_TRUE(PlayOn(CardType::Harvest, 4, 3));
  EXPECT_TRUE(log.Contains("Attribute Damage not found"));
  StepSeconds(0.5f);
  EXPECT_EQ(Health(zombie), 20);
  // Harvest runs on a U_Rake too. A play adds nothing to an absent key, so Damage still reads 0.
  EXPECT_EQ(static_cast<usage::U_Rake*>(played->Usage())->Damage(), 0);
  // Thunder: no layers and no card drawn, but it still sounds and waits.
  ASSERT_TRUE(PlayOn(CardType::Dissolve, 4, 3));
  EXPECT_FALSE(Has(zombie, "Electricity"));
  ExpectClosingWait(0.2f);
  EXPECT_EQ(hand->GetAllHandsCard().size(), cards);
}

TEST_F(DamageUsagesTest, APickWithoutCandidatesOpensNothingAndEndsAtOnce) {
  // A creature suits neither pick: the first wants a skill card, the second a card with the
  // Exhaust tag. With nothing to offer, the lock is released without a confirm.
  ToHand(CardType::PeaShooter);
  ASSERT_TRUE(PlayOn(CardType::RouRuoZhanJi, 4, 3));
  ASSERT_TRUE(PlayOn(CardType::YaoWuZhuShe, 4, 3));
  EXPECT_EQ(picker.opened, 0);
  EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace usagetests
