// The skill cards that give a friendly card a buff or a skill, and the fusion
// that moves one skill or buff from one friendly creature to another.
#include <functional>

#include <gmock/gmock.h>

#include "usages/skill/SkillCardPlaySupport.h"
#include "usages/skill/U_Fusion.h"

namespace usagetests {
namespace {

using testing::UnorderedElementsAreArray;

// Two friendly creatures, a friendly card that is no creature and one enemy share the board, so a
// test can tell these kinds apart by the cells outlined or by who received a buff. The members are
// public because the check lambdas in BuffRow reach them through a reference to the fixture.
class BuffUsagesTest : public SkillCardTest {
 public:
  void SetUp() override {
    SkillCardTest::SetUp();
    pea = Plant(CardType::PeaShooter, 0, 1);
    nut = Plant(CardType::NutsWall, 1, 2);
    cover = Plant(CardType::Repeater, 0, 3);
    // The class Grid takes the repeater out of the creatures while it stays friendly: cards for
    // friends outline 0,3, cards for creatures leave it out.
    Data(cover).CardClass = Game::Cards::CardClass::Grid;
    zombie = Plant(CardType::NormalZombie, 4, 3, true);
  }
  // Gives nullptr when no entry has that name. The pointer leads into the card's own list, so use
  // it before entries are added or removed.
  static const Game::Cards::SkillEntryData* Entry(CardDriver* driver, const std::string& name) {
    for (const auto& entry : Data(driver).SkillEntries)
      if (entry.soName == name) return &entry;
    return nullptr;
  }
  CardDriver* pea = nullptr;
  CardDriver* nut = nullptr;
  CardDriver* cover = nullptr;
  CardDriver* zombie = nullptr;
};

TEST_F(BuffUsagesTest, EachCardAimsAtItsKindOfCard) {
  const std::vector<std::string> friends{"0,1", "1,2", "0,3"};
  const std::vector<std::string> creatures{"0,1", "1,2"};
  Game::Cards::Usage::TargetSteps::Holds(pea);
  pea->GetCard()->SkillManager()->AddCardSkill("BloodDrink", true);
  const std::vector<std::pair<CardType, std::vector<std::string>>> rows{
      {CardType::BloodDrink, {"1,2", "0,3"}},  // not the card that drinks already
      {CardType::BloodFactor, creatures}, {CardType::Buffer, friends},   {CardType::Burn, friends},
      {CardType::GuangHeGaiZao, creatures}, {CardType::HuanWu, creatures}, {CardType::PCRZ, friends},
      {CardType::PoisonCoat, creatures},  {CardType::PumpkinHead, friends}, {CardType::ShengGen, creatures},
      {CardType::YingZhiHua, creatures},
  };
  for (const auto& [type, expected] : rows) {
    SCOPED_TRACE(Quillmoor::EnumToString(type));
    CardDriver* card = ToHand(type);
    Pick(card);
    EXPECT_THAT(Outlined(), UnorderedElementsAreArray(expected));
    // 4,3 holds the enemy, which is in none of the expected lists, so the click must leave the
    // card in the hand.
    ClickCell(4, 3);
    EXPECT_TRUE(InHand(card));
    // Drops the card that still waits for a target, so the next row starts its pick afresh.
    display->target.Reset();
    StepSeconds(0.1f);
  }
}

// One play on the pea at 0,1: check looks at the result before the closing wait, and wait is the
// length in seconds that ExpectClosingWait must find.
struct BuffRow {
  const char* name;
  CardType card;
  std::function<void(BuffUsagesTest&)> check;
  float wait;
};

TEST_F(BuffUsagesTest, EachCardGivesTheCardAimedAtItsBuffOrSkill) {
  const std::vector<BuffRow> rows{
      {"blood drink, carried into merges", CardType::BloodDrink,
       [](auto& t) {
         // A failed ASSERT leaves only this lambda, not the test; it keeps the next line from
         // going through a null entry.
         ASSERT_NE(Entry(t.pea, "BloodDrink"), nullptr);
         EXPECT_TRUE(Entry(t.pea, "BloodDrink")->isMergeable);
       },
       0.0f},
      {"blood factor, not carried", CardType::BloodFactor,
       [](auto& t) {
         ASSERT_NE(Entry(t.pea, "BurnBlood"), nullptr);
         EXPECT_FALSE(Entry(t.pea, "BurnBlood")->isMergeable);
       },
       0.0f},
      {"buffer", CardType::Buffer,
       [](auto& t) {
         EXPECT_EQ(Layers(t.pea, "Buffer"), 1);
         EXPECT_EQ(Count(t.pea, "flash white"), 1);
       },
       0.3f},
      {"burn adds its value of power", CardType::Burn,
       [](auto& t) {
         EXPECT_EQ(Layers(t.pea, "Power"), 2);
         EXPECT_EQ(Count(t.pea, "flash red"), 1);
       },
       0.5f},
      {"photosynthesis, carried", CardType::GuangHeGaiZao,
       [](auto& t) {
         ASSERT_NE(Entry(t.pea, "Producer"), nullptr);
         EXPECT_TRUE(Entry(t.pea, "Producer")->isMergeable);
       },
       0.25f},
      {"illusion covers every living friendly creature", CardType::HuanWu,
       [](auto& t) {
         EXPECT_EQ(Layers(t.pea, "BufferTemp"), 1);
         EXPECT_EQ(Layers(t.nut, "BufferTemp"), 1);
         EXPECT_EQ(Layers(t.cover, "BufferTemp"), 0) << "not a creature";
         EXPECT_EQ(Layers(t.zombie, "BufferTemp"), 0);
       },
       0.25f},
      {"cognitive bias adds exactly 7 power", CardType::PCRZ,
       [](auto& t) {
         EXPECT_TRUE(Has(t.pea, "RZPC"));
         EXPECT_EQ(Layers(t.pea, "Power"), 7);
       },
       0.5f},
      {"poison coat", CardType::PoisonCoat,
       [](auto& t) {
         ASSERT_NE(Entry(t.pea, "VenomAttack"), nullptr);
         EXPECT_FALSE(Entry(t.pea, "VenomAttack")->isMergeable);
       },
       0.25f},
      {"pumpkin", CardType::PumpkinHead, [](auto& t) { EXPECT_EQ(Layers(t.pea, "Buffer"), 1); }, 0.6f},
      {"rooting, carried", CardType::ShengGen,
       [](auto& t) {
         ASSERT_NE(Entry(t.pea, "活动根须"), nullptr);
         EXPECT_TRUE(Entry(t.pea, "活动根须")->isMergeable);
       },
       0.25f},
      {"hardening", CardType::YingZhiHua, [](auto& t) { EXPECT_EQ(Layers(t.pea, "HardSkin"), 2); }, 0.25f},
  };
  for (const BuffRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows must not see each other's buffs, so the old pea is destroyed and gets 0.1 s to leave
    // the cell before a new one is planted there.
    if (CardDriver* old = Cell(0, 1)->GetCardDriver()) old->StartDriverCoroutine(old->DestroySelf(false));
    StepSeconds(0.1f);
    pea = Plant(CardType::PeaShooter, 0, 1);
    // The nut stays from row to row and would carry over what the illusion row gave it. Clearing
    // the effects makes a count of one flash mean this play alone.
    nut->GetCard()->SkillManager()->RemoveAllBuff();
    ClearEffects({pea, nut, cover, zombie});
    ASSERT_TRUE(PlayOn(row.card, 0, 1));
    EXPECT_TRUE(PlayedInDiscard());
    row.check(*this);
    ExpectClosingWait(row.wait);
    StepSeconds(0.5f);
  }
}

TEST_F(BuffUsagesTest, AGrantOfASkillTheCardHoldsLeavesOneEntry) {
  ASSERT_TRUE(PlayOn(CardType::ShengGen, 0, 1));
  StepSeconds(0.5f);
  ASSERT_TRUE(PlayOn(CardType::ShengGen, 0, 1));
  StepSeconds(0.5f);
  int entries = 0;
  // Each match adds true as 1, so a second entry from the repeated grant would make this 2.
  for (const auto& entry : Data(pea).SkillEntries) entries += entry.soName == "活动根须";
  EXPECT_EQ(entries, 1);
}

// Fusion: a buff or a skill moves from the first friendly creature to the second.
TEST_F(BuffUsagesTest, FusionMovesTheFirstEntryTheReceiverCanTake) {
  auto* peaSkills = pea->GetCard()->SkillManager();
  auto* nutSkills = nut->GetCard()->SkillManager();
  // Entries in order: "Attack" (never moves), a skill the nut holds already, then a buff.
  nutSkills->AddCardSkill("BurnBlood", false);
  peaSkills->AddCardSkill("BurnBlood", false);
  steps::AddLayers(pea, "HardSkin", 3);
  ASSERT_EQ(Data(pea).SkillEntries.front().soName, "Attack");

  // Going through the pea's entries, the attack and what the nut has already are passed over, and
  // HardSkin goes across with all 3 layers.
  ASSERT_TRUE(PlayOn(CardType::Fusion, {0, 1}, {1, 2}));
  EXPECT_EQ(Layers(nut, "HardSkin"), 3);
  EXPECT_EQ(Layers(pea, "HardSkin"), 0);
  EXPECT_TRUE(Has(pea, "BurnBlood")) << "the nut holds it already";
  ExpectClosingWait(0.25f);
  // The layers read 0 at once, but the emptied buff is removed by a later update, so time must
  // pass before Has can say no.
  StepSeconds(0.1f);
  EXPECT_FALSE(Has(pea, "HardSkin")) << "emptied, gone the next frame";

  // A skill moves whole, its entry with it: the pea's display skill to a card without one.
  CardDriver* repeater = Plant(CardType::Repeater, 2, 0);
  ASSERT_TRUE(PlayOn(CardType::Fusion, {0, 1}, {2, 0}));
  StepSeconds(0.5f);
  EXPECT_TRUE(Has(repeater, "Shown"));
  EXPECT_FALSE(Has(pea, "Shown"));
  EXPECT_EQ(Entry(pea, "Shown"), nullptr);
  ASSERT_NE(Entry(repeater, "Shown"), nullptr);
  EXPECT_FALSE(Entry(repeater, "Shown")->isMergeable) << "a moved skill stays with this card";
}

TEST_F(BuffUsagesTest, FusionOfABuffStoredAtLayer0MovesOneLayer) {
  steps::AddLayers(pea, "HardSkin", 2);
  // Only the stored entry is set to 0; the buff itself still counts 2 layers. Fusion takes the 0
  // as one layer, so 2 becomes 1 on the pea and 1 on the nut.
  for (auto& entry : Data(pea).SkillEntries)
    if (entry.soName == "HardSkin") entry.layer = 0;
  ASSERT_TRUE(PlayOn(CardType::Fusion, {0, 1}, {1, 2}));
  EXPECT_EQ(Layers(nut, "HardSkin"), 1);
  EXPECT_EQ(Layers(pea, "HardSkin"), 1);
}

TEST_F(BuffUsagesTest, FusionPicksOnlyCreaturesThatCanGiveAndOthersThatCanTake) {
  // The pea and the nut hold a display skill besides their attack; this one holds its attack only.
  Plant(CardType::Repeater, 2, 0);
  CardDriver* card = ToHand(CardType::Fusion);
  Pick(card);
  // The repeater at 2,0 has nothing but its attack and the cover is no creature, so neither is
  // outlined as a giver.
  EXPECT_THAT(Outlined(), UnorderedElementsAreArray(std::vector<std::string>{"0,1", "1,2"}));
  // The second step asks who can take from the chosen pea: the repeater lacks the display skill
  // and becomes a target, although it could not give.
  ClickCell(0, 1);
  EXPECT_THAT(Outlined(), testing::Not(testing::Contains("1,2"))) << "the nut holds what the pea could give";
  EXPECT_THAT(Outlined(), testing::Contains("2,0"));
  ClickCell(0, 1);
  EXPECT_TRUE(InHand(card)) << "never the same card twice";
}

TEST_F(BuffUsagesTest, AFusionTheReceiverRefusesLeavesBothCardsAsTheyWere) {
  // The receiver refuses the buff: a frozen card takes no "Ice".
  steps::AddLayers(pea, "Ice", 1);
  steps::AddLayers(nut, "Freeze", 1);
  const int before = Layers(pea, "Ice");
  ASSERT_GT(before, 0);
  ASSERT_GT(Layers(nut, "Freeze"), 0);
  // The play itself still goes through although nothing moves, and the lock must be released at
  // the end.
  ASSERT_TRUE(PlayOn(CardType::Fusion, {0, 1}, {1, 2}));
  StepSeconds(0.5f);
  EXPECT_EQ(Layers(pea, "Ice"), before);
  EXPECT_EQ(Layers(nut, "Ice"), 0);
  EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace usagetests
