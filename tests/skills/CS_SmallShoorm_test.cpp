#include "skills/CS_SmallShoorm.h"

#include "cards/state/GameBattleState.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SmallShoormTest = CardSkillsTest;

TEST_F(SmallShoormTest, EachMushroomAttacksWithTheNumberShownOnTheField) {
  CardDriver* first = PlaceWith("SmallShoorm", CardType::SmallShroom, 0, 0, false);
  CardDriver* second = PlaceWith("SmallShoorm", CardType::SmallShroom, 0, 1, false);
  Settle();
  EXPECT_EQ(Data(first).AttackDamage(), 1 + 2);
  EXPECT_EQ(Data(second).AttackDamage(), 1 + 2);
  Kill(second);
  EXPECT_EQ(battle::GameBattleState::SmallShroomFieldCount, 1);
  EXPECT_EQ(Data(first).AttackDamage(), 1 + 1);
}

// A battle's exit clears its counters while the board's cards still stand;
// they go a frame later. Their leaving must not carry a negative count into
// the next battle, where a continued run (counters fresh) would play otherwise.
TEST_F(SmallShoormTest, MushroomsLeavingAfterTheCountersWereClearedLeaveNoDebtForTheNextBattle) {
  CardDriver* first = PlaceWith("SmallShoorm", CardType::SmallShroom, 0, 0, false);
  CardDriver* second = PlaceWith("SmallShoorm", CardType::SmallShroom, 0, 1, false);
  Settle();
  ASSERT_EQ(battle::GameBattleState::SmallShroomFieldCount, 2);
  battle::GameBattleState::ClearState();
  Cell(0, 0)->RemoveCard();
  Cell(0, 1)->RemoveCard();
  engine::Destroy(first->gameObject());
  engine::Destroy(second->gameObject());
  StepFrames(2);
  EXPECT_EQ(battle::GameBattleState::SmallShroomFieldCount, 0);
  CardDriver* next = PlaceWith("SmallShoorm", CardType::SmallShroom, 1, 0, false);
  Settle();
  EXPECT_EQ(Data(next).AttackDamage(), 1 + 1);
}

}  // namespace
}  // namespace skilltests
