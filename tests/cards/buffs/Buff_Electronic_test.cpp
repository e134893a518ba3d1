#include "cards/buffs/Buff_Electronic.h"

#include "cards/buffs/BuffTestSupport.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"

namespace bufftests {
namespace {

using Game::Cards::Buff::Buff_Electronic;

TEST_F(BuffTest, ElectricityStrikesTheHolderAndTwoOfItsSideAtThePhaseEnd) {
  for (int induction : {0, 3}) {
    SCOPED_TRACE(induction);
    Game::Scene::Battle::GameBattleState::ElectrostaticInductionCount = induction;
    CardDriver* holder = Creature(10, true);
    CardDriver* second = Creature(10, true);
    CardDriver* third = Creature(10, true);
    CardDriver* friendly = Creature(10, false);
    std::vector<CardDriver*> board = {holder, second, third, friendly};
    // The local vector hides the fixture's board of the same name, hence this->board here and
    // below.
    this->board.cards = board;
    AddBuff(holder, "Electricity", 5);
    ASSERT_TRUE(EndPhase());
    StepWhileResolving(board);
    // Each target loses the full 5; the layers are not shared out among the three.
    for (CardDriver* enemy : {holder, second, third}) EXPECT_EQ(Health(enemy), 5);
    EXPECT_EQ(Health(friendly), 10) << "electricity stays on its own side";
    // Without induction all layers go; with it 5 * 3 / 4 = 3 stay.
    EXPECT_EQ(Layer<Buff_Electronic>(holder), induction > 0 ? 3 : 0);
    // The first round's cards must be gone before the second, or their buffs would still be there
    // at its phase end. The board list is emptied before the frame is stepped, so it holds no
    // pointers to destroyed cards.
    for (CardDriver* d : board) engine::Destroy(d->gameObject());
    this->board.cards.clear();
    Step();
  }
}

TEST_F(BuffTest, InductionKeepsThreeQuartersOfTheLayersRoundedDown) {
  // Integer division drops the fraction: 3 layers give 9 / 4 = 2, and a single layer gives 3 / 4 =
  // 0.
  const std::pair<int, int> rows[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}};
  for (auto [layers, kept] : rows) {
    EXPECT_EQ(Buff_Electronic::LayersKept(layers, 3), kept) << layers;
    EXPECT_EQ(Buff_Electronic::LayersKept(layers, 0), 0) << layers;
  }
}

TEST_F(BuffTest, AnElectrifiedCardStrikesOnceUntilItActsAgain) {
  // A count of 1 keeps the same three quarters as a count of 3: 4 layers become 3, then 2.
  Game::Scene::Battle::GameBattleState::ElectrostaticInductionCount = 1;
  CardDriver* holder = Creature(20, true);
  board.cards = {holder};
  AddBuff(holder, "Electricity", 4);
  ASSERT_TRUE(EndPhase());
  StepWhileResolving({holder});
  EXPECT_EQ(Health(holder), 16);
  EXPECT_EQ(Layer<Buff_Electronic>(holder), 3);
  ASSERT_TRUE(EndPhase());
  StepWhileResolving({holder});
  EXPECT_EQ(Health(holder), 16) << "no action in between: no strike";
  EXPECT_EQ(Layer<Buff_Electronic>(holder), 2) << "but the layers still go";
  ASSERT_TRUE(ActOnce(holder));
  ASSERT_TRUE(EndPhase());
  StepWhileResolving({holder});
  // The action armed the buff again, and the 2 layers left take 16 down to 14.
  EXPECT_EQ(Health(holder), 14);
}

TEST_F(BuffTest, AFriendlySpreadBonusReachesFurtherAndADyingCardStrikesWithoutLosingLayers) {
  // Friendly electricity with a bonus of 1: three others struck, not four.
  Game::ITEM::GameGloabalState::FriendlyElectricitySpreadBonus = 1;
  CardDriver* holder = Creature(10, false);
  std::vector<CardDriver*> others = {Creature(10, false), Creature(10, false), Creature(10, false),
                                     Creature(10, false)};
  std::vector<CardDriver*> all = others;
  all.push_back(holder);
  board.cards = all;
  AddBuff(holder, "Electricity", 2);
  ASSERT_TRUE(EndPhase());
  StepWhileResolving(all);
  int struck = 0;
  // Which of the four are struck is left open, so the test counts those that went from 10 to 8.
  for (CardDriver* other : others) struck += Health(other) == 8 ? 1 : 0;
  EXPECT_EQ(struck, 3);
  EXPECT_EQ(Health(holder), 8);
  for (CardDriver* d : all) engine::Destroy(d->gameObject());
  board.cards.clear();
  Step();

  // An enemy that dies with electricity strikes its side as it dies.
  Game::ITEM::GameGloabalState::FriendlyElectricitySpreadBonus = 0;
  CardDriver* dying = Creature(3, true);
  CardDriver* neighbour = Creature(10, true);
  board.cards = {dying, neighbour};
  AddBuff(dying, "Electricity", 4);
  // No phase end is raised from here on, so the neighbour's loss can come from the death alone.
  dying->Hurt(3);
  StepSeconds(2.0f);
  board.cards = {neighbour};
  EXPECT_EQ(Health(neighbour), 6) << "struck by the dying card's four layers";
}

}  // namespace
}  // namespace bufftests
