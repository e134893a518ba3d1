#include "cards/buffs/Buff_SunBean.h"

#include "cards/buffs/BuffTestSupport.h"

namespace bufftests {
namespace {

TEST_F(BuffTest, SunBeanPaysASunPerValuePointsOfDamageAndKeepsTheRest) {
  const std::vector<int>& paid = battle.sunsPaid;
  CardDriver* card = Creature(20);
  AddBuff(card, "BuffSunBean", 2);
  // The numbers fit 3 damage a sun: 2 pays nothing, 2 + 2 pays one and leaves 1, and 1 + 5 pays
  // two and leaves 0.
  const std::pair<int, int> hits[] = {{2, 0}, {2, 1}, {5, 2}};  // damage, suns from this hit
  for (auto [damage, suns] : hits) {
    SCOPED_TRACE(damage);
    const size_t before = paid.size();
    Hit(card, damage);
    const int gained = paid.size() > before ? paid.back() : 0;
    EXPECT_EQ(gained, suns);
  }
  auto* bean = dynamic_cast<Game::Cards::Buff::Buff_SunBean*>(Skills(card).GetSkillDic().back().get());
  ASSERT_NE(bean, nullptr);
  EXPECT_EQ(bean->AccumulatedDamage(), 0);
}

}  // namespace
}  // namespace bufftests
