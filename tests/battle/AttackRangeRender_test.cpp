#include "battle/AttackRangeRender.h"

#include "battle/BattleTestSupport.h"
#include "battle/IAttackRangeSkill.h"

namespace battletests {
namespace {

using battle::AttackRangeRender;

// The range itself comes from the card's attack skill; here a stand-in attack
// gives the cells straight ahead of the source cell, two of them.
class AheadTwoAttack : public Game::Cards::Skill::CardSkillBase, public battle::IAttackRangeSkill {
 public:
  static inline int asked = 0;
  std::optional<std::vector<battle::CardGrid*>> GetAttackRangeList(battle::CardGrid* from) override {
    ++asked;
    // No source cell gives no list at all, unlike a cell at the board's edge, which gives an empty
    // one.
    if (!from) return std::nullopt;
    // Enemies look towards lower rows: from row 4 the cells are rows 3 and 2, while a friendly
    // card in row 0 gets rows 1 and 2.
    const int step = card->cardData->IsEnemy ? -1 : 1;
    std::vector<battle::CardGrid*> cells;
    for (int i = 1; i <= 2; ++i)
      if (auto* cell = battle::GridManager::Instance()->GetGrid(from->Row + step * i, from->Col)) cells.push_back(cell);
    return cells;
  }
};

class AttackRangeRenderTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    RegisterSkill<AheadTwoAttack>("CS_Attack");
    // The counter is static and outlives the fixture, so each test starts it again from 0.
    AheadTwoAttack::asked = 0;
    BuildGrid(5, 5);
    engine::World::BeginBatch();
    render = engine::GameObject::Create("AttackRange")->AddComponent<AttackRangeRender>();
    engine::World::EndBatch();
  }
  // (row, col, facing) of every shown marker.
  std::vector<std::tuple<int, int, int>> Shown() const {
    // The order is that of the grid's cell list, not the order of marking: the enemy in row 4 is
    // asked for rows 3, 2 and listed as 2, 3.
    std::vector<std::tuple<int, int, int>> shown;
    for (const auto& cell : grid->grids)
      if (cell->attackRange && cell->attackRange->activeSelf())
        shown.emplace_back(cell->Row, cell->Col, cell->attackRange->transform().localScale().z < 0 ? -1 : 1);
    return shown;
  }
  AttackRangeRender* render = nullptr;
  int& asked = AheadTwoAttack::asked;
};

TEST_F(AttackRangeRenderTest, HoverShowsTheCellsFacingTheCardsSideAndTheExitClearsThem) {
  CardDriver* friendly = Game::Cards::CardFactory::CreateCardAtGrid(CardType::PeaShooter, 0, 1, false,
                                                                    Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
  CardDriver* enemy = Game::Cards::CardFactory::CreateCardAtGrid(CardType::NormalZombie, 4, 3, true,
                                                                 Game::Events::GameEvent::OnCardDisplayPlacementType::Normal);
  StepSeconds(1.0f);
  render->OnCardEnter(friendly->gameObject());
  EXPECT_EQ(Shown(), (std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {2, 1, 1}}));
  render->OnCardExit(friendly->gameObject());
  EXPECT_TRUE(Shown().empty());
  render->OnCardEnter(enemy->gameObject());
  EXPECT_EQ(Shown(), (std::vector<std::tuple<int, int, int>>{{2, 3, -1}, {3, 3, -1}}));
  render->Clear();

  CardDriver* inHand = MakeDriver(CardType::PeaShooter);
  render->OnCardEnter(inHand->gameObject());
  EXPECT_TRUE(Shown().empty()) << "a card without a cell shows nothing";
}

TEST_F(AttackRangeRenderTest, AimingTheSameCellAgainMarksOnceAndAnotherCellReplacesTheMarks) {
  auto card = Make(CardType::PeaShooter);
  render->ShowCardAttackRange(card.get(), grid->GetGrid(0, 0));
  render->ShowCardAttackRange(card.get(), grid->GetGrid(0, 0));
  // The second aim has the same card and cell, so the attack is not asked again and the buffer
  // holds two markers, not four.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(render->buffer.size(), 2u);
  render->ShowCardAttackRange(card.get(), grid->GetGrid(1, 4));
  EXPECT_EQ(Shown(), (std::vector<std::tuple<int, int, int>>{{2, 4, 1}, {3, 4, 1}}));

  render->Clear();
  render->Clear();
  render->ShowCardAttackRange(card.get(), grid->GetGrid(1, 4));
  EXPECT_EQ(Shown().size(), 2u) << "a clear forgets the aimed pair, so aiming again shows";

  render->Clear();
  const int before = asked;
  render->ShowCardAttackRange(card.get(), grid->GetGrid(4, 0));  // nothing ahead of the last row
  render->Clear();
  render->ShowCardAttackRange(card.get(), grid->GetGrid(4, 0));
  EXPECT_EQ(asked, before + 1) << "a clear with nothing shown keeps the aimed pair";
}

}  // namespace
}  // namespace battletests
