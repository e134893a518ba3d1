/*
 * Loads a card with poison, kills it while a shroom stands on the lawn, and reads which cards hold
 * poison afterwards. The cases cover the amount passed on, a death on the shroom's own side and a
 * death with no other enemy left. The floating text is checked along with the layers, as it may
 * appear just when something was passed.
 */
#include "skills/CS_VenomShroom.h"

#include "cards/buffs/Buff_Poisonous.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Poisonous;
using VenomShroomTest = CardSkillsTest;

TEST_F(VenomShroomTest, ThreeQuartersOfADeadEnemysPoisonSpreadToAnotherEnemy) {
  struct Row {
    int deadLayers;
    int passed;
  };
  // Three quarters, rounded down: 6 gives 4.5 and so 4, 1 gives 0.75 and so 0, 4 gives exactly 3.
  for (Row row : {Row{6, 4}, Row{1, 0}, Row{4, 3}}) {
    SCOPED_TRACE(row.deadLayers);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    // The recorded texts outlast a row; without this the row that passes 0 would still find the
    // text of the row before.
    floatText.texts.clear();
    PlaceWith("VenomShroom", CardType::NutsWall, 0, 0, false);
    CardDriver* dying = Place(CardType::NormalZombie, 4, 1, true);
    CardDriver* other = Place(CardType::NormalZombie, 4, 3, true);
    Settle();
    Skills(dying).AddCardBuff("Venom", row.deadLayers);
    Kill(dying);
    EXPECT_EQ(Skills(other).GetbuffLayer<Buff_Poisonous>(), row.passed);
    const bool shown = std::any_of(floatText.texts.begin(), floatText.texts.end(),
                                   [](const auto& t) { return t.content == "剧毒蔓延" && t.color == "#b62ea0ff"; });
    EXPECT_EQ(shown, row.passed > 0);
  }
}

TEST_F(VenomShroomTest, OnlyDeathsOfTheOtherSideCount) {
  PlaceWith("VenomShroom", CardType::NutsWall, 0, 0, false);
  CardDriver* ally = Place(CardType::PeaShooter, 0, 2, false);
  CardDriver* otherAlly = Place(CardType::PeaShooter, 0, 3, false);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 3, true);
  Settle();
  Skills(ally).AddCardBuff("Venom", 6);
  Kill(ally);
  EXPECT_EQ(Skills(otherAlly).GetbuffLayer<Buff_Poisonous>(), 0);
  EXPECT_EQ(Skills(enemy).GetbuffLayer<Buff_Poisonous>(), 0);
}

TEST_F(VenomShroomTest, NoOtherEnemyMeansNothingHappens) {
  CardDriver* shroom = PlaceWith("VenomShroom", CardType::NutsWall, 0, 0, false);
  CardDriver* dying = Place(CardType::NormalZombie, 4, 1, true);
  Settle();
  Skills(dying).AddCardBuff("Venom", 6);
  Kill(dying);
  // With no other enemy to take them, the 6 layers must not land on the shroom itself.
  EXPECT_EQ(Skills(shroom).GetbuffLayer<Buff_Poisonous>(), 0);
  EXPECT_TRUE(floatText.texts.empty() ||
              std::none_of(floatText.texts.begin(), floatText.texts.end(), [](const auto& t) { return t.content == "剧毒蔓延"; }));
}

}  // namespace
}  // namespace skilltests
