#include "ui/NextTurnEnemyIndicatorUI.h"

#include "ui/BattleHudSupport.h"

namespace hudtests {
namespace {

TEST_F(BattleHudTest, ThePreviewHasOneSlotPerColumnWithTheFirstCardOfAColumn) {
  auto* preview = Make<Game::UI::NextTurnEnemyIndicatorUI>("Preview");
  CardPtr first = Bare(), second = Bare();
  preview->SetNextTurnEnemyCards({{0, first}, {0, second}, {2, nullptr}, {7, Bare()}});
  ASSERT_EQ(preview->slots.size(), 3u) << "no grid: three columns";
  EXPECT_EQ(preview->slots[0], first);
  EXPECT_EQ(preview->slots[1], nullptr);
  EXPECT_EQ(preview->slots[2], nullptr);
  preview->Clear();
  EXPECT_TRUE(preview->slots.empty());
}

}  // namespace
}  // namespace hudtests
