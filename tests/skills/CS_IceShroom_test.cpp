/*
 * Places an ice shroom among two enemies and a friendly plant, and checks who is frozen and that
 * the shroom is gone.
 */
#include "skills/CS_IceShroom.h"

#include "cards/buffs/Buff_Freeze.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Buff::Buff_Freeze;
using IceShroomTest = CardSkillsTest;

TEST_F(IceShroomTest, TheIceShroomFreezesEveryEnemyThenDies) {
  CardDriver* first = Place(CardType::NormalZombie, 4, 0, true);
  CardDriver* second = Place(CardType::NormalZombie, 3, 2, true);
  CardDriver* plant = Place(CardType::NutsWall, 0, 1, false);
  Settle();
  // Placed last, because it acts without being told to and the enemies must already be on the
  // board.
  CardDriver* ice = PlaceWith("IceShroom", CardType::NutsWall, 0, 0, false);
  // Either an empty reference or a dead card counts as gone.
  engine::Ref<CardDriver> iceRef(ice);
  StepSeconds(3.0f);
  EXPECT_TRUE(Skills(first).IsContainsSkill<Buff_Freeze>());
  EXPECT_TRUE(Skills(second).IsContainsSkill<Buff_Freeze>());
  EXPECT_FALSE(Skills(plant).IsContainsSkill<Buff_Freeze>());
  EXPECT_TRUE(!iceRef || iceRef->IsDead());
}

}  // namespace
}  // namespace skilltests
