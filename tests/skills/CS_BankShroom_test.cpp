/*
 * Plays whole turns by raising the start and end events and reads how much sun is left. The income
 * of a turn is measured first, so the expected sums hold whatever its size. The shared field count
 * must follow the shrooms on the field, because the sun is kept as long as one of them is there.
 */
#include "skills/CS_BankShroom.h"

#include "cards/state/GameBattleState.h"
#include "framework/event/EventDefine_Game.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

class BankShroomTurns : public CardSkillsTest {
 protected:
  void SetUp() override {
    CardSkillsTest::SetUp();
    sun->Init(nullptr);
  }
  // Ends the turn with `unspent` sun: the action phase starts, then the turn ends with its income.
  int SunAfterTurn(int unspent) {
    sun->SetSun(unspent);
    EXPECT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
    EXPECT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
    return Sun();
  }
  // Starts from 0 sun, so what is left after the end event is the income alone.
  int Income() {
    sun->SetSun(0);
    EXPECT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
    return Sun();
  }
};

TEST_F(BankShroomTurns, UnspentSunIsKeptWhileABankShroomLives) {
  const int income = Income();
  CardDriver* bank = PlaceWith("BankShroom", CardType::NutsWall, 0, 0, false);
  Settle();
  EXPECT_EQ(SunAfterTurn(7), 7 + income);
  Kill(bank);
  EXPECT_EQ(SunAfterTurn(7), income) << "the next turn wipes the sun again";
  EXPECT_EQ(battle::GameBattleState::BankShroomFieldCount, 0);
}

// With a plain flag instead of a count, the first death would already end the effect for the
// second shroom.
TEST_F(BankShroomTurns, TwoPlacedAndOneKilledStillKeepTheSun) {
  const int income = Income();
  CardDriver* first = PlaceWith("BankShroom", CardType::NutsWall, 0, 0, false);
  CardDriver* second = PlaceWith("BankShroom", CardType::NutsWall, 0, 1, false);
  Settle();
  Kill(first);
  EXPECT_EQ(SunAfterTurn(7), 7 + income);
  Kill(second);
  EXPECT_EQ(SunAfterTurn(7), income);
  EXPECT_EQ(battle::GameBattleState::BankShroomFieldCount, 0);
}

TEST_F(BankShroomTurns, AShroomThatLeavesWithoutDyingNoLongerKeepsTheSun) {
  const int income = Income();
  CardDriver* bank = PlaceWith("BankShroom", CardType::NutsWall, 0, 0, false);
  Settle();
  ASSERT_EQ(battle::GameBattleState::BankShroomFieldCount, 1);
  // A merge takes the card off its cell and its object goes, without a death.
  Cell(0, 0)->RemoveCard();
  engine::Destroy(bank->gameObject());
  // The count is given back as the object goes, not through a death, so it needs these frames
  // first.
  StepFrames(2);
  EXPECT_EQ(battle::GameBattleState::BankShroomFieldCount, 0);
  EXPECT_EQ(SunAfterTurn(7), income);
}

// The second display must not raise the count to 2, or one death would leave 1 behind and the sun
// would be kept for good.
TEST_F(BankShroomTurns, ACardShownTwiceCountsOnce) {
  CardDriver* bank = PlaceWith("BankShroom", CardType::NutsWall, 0, 0, false);
  Settle();
  std::shared_ptr<Game::Cards::Skill::CS_BankShroom> skill;
  ASSERT_TRUE(Skills(bank).TryGetSkill(skill));
  StepUntilDone(bank->StartCoroutine(skill->OnCardDisplay(bank)));
  EXPECT_EQ(battle::GameBattleState::BankShroomFieldCount, 1);
  Kill(bank);
  EXPECT_EQ(battle::GameBattleState::BankShroomFieldCount, 0);
}

}  // namespace
}  // namespace skilltests
