/*
 * Hits the durian once and checks both its own loss, 10 to 7, and the answer on the one enemy, 10
 * to 8.
 */
#include "skills/CS_HoloEndurian.h"

#include "skills/CardSkillsSupport.h"
#include "support/LogCapture.h"

namespace skilltests {
namespace {

using HoloEndurianTest = CardSkillsTest;

TEST_F(HoloEndurianTest, EveryHitOnItAnswersARandomEnemyAndGoesOnUnchanged) {
  CardDriver* durian = PlaceWith("HoloEndurian", CardType::NutsWall, 0, 0, false, 10);
  CardDriver* enemy = Place(CardType::NormalZombie, 4, 2, true, 10);
  Settle();
  // Created before the hit so that the counter's message is caught.
  testsupport::LogCapture logs;
  durian->Hurt(3);
  StepSeconds(1.0f);
  EXPECT_EQ(Health(durian), 7);
  EXPECT_EQ(Health(enemy), 8);
  EXPECT_TRUE(logs.Contains("全息榴莲反击: 对 Zombie 造成 2 点伤害"));
}

}  // namespace
}  // namespace skilltests
