/*
 * Checks the preview of the next enemy wave, first as a list of slots and then as drawn cells.
 * Column and card pairs go in through SetNextTurnEnemyCards, which reduces them to one slot per
 * column and, when the preview has a canvas row, rebuilds its cells. Replaced cells are switched
 * off at once but destroyed at the end of the frame, so code that reads the row must skip inactive
 * children.
 */
#include "ui/NextTurnEnemyIndicatorUI.h"

#include "ui/BattleHudSupport.h"

#include "cards/view/CardTemplates.h"
#include "cards/view/UICardDriver.h"
#include "engine/ui/RectTransform.h"

namespace hudtests {
namespace {

TEST_F(BattleHudTest, ThePreviewHasOneSlotPerColumnWithTheFirstCardOfAColumn) {
  auto* preview = Make<Game::UI::NextTurnEnemyIndicatorUI>("Preview");
  CardPtr first = Bare(), second = Bare();
  // The second card for column 0 loses to the first, the null card leaves column 2 empty, and
  // column 7 lies beyond the three columns and is dropped.
  preview->SetNextTurnEnemyCards({{0, first}, {0, second}, {2, nullptr}, {7, Bare()}});
  ASSERT_EQ(preview->slots.size(), 3u) << "no grid: three columns";
  EXPECT_EQ(preview->slots[0], first);
  EXPECT_EQ(preview->slots[1], nullptr);
  EXPECT_EQ(preview->slots[2], nullptr);
  preview->Clear();
  EXPECT_TRUE(preview->slots.empty());
  // The configuration's form: no list, only empty columns.
  preview->SetNextTurnEnemyCards(nullptr);
  // A null list still lays out three empty columns, whereas Clear leaves no slots at all.
  EXPECT_EQ(preview->slots, std::vector<CardPtr>(3, nullptr));
}

}  // namespace
}  // namespace hudtests

namespace hudtests {
namespace {

// The drawn strip: a canvas card per announced column, the empty cell elsewhere,
// the old cells gone from the row as soon as a new wave is shown.
TEST_F(BattleHudTest, ThePreviewDrawsACanvasCardOrAnEmptyCellPerColumn) {
  Game::Cards::CardTemplates::Register();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  engine::ui::EnsureRect(canvas);
  auto* preview = Game::UI::NextTurnEnemyIndicatorUI::CreateOnCanvas(canvas->transform());
  ASSERT_TRUE(preview->rectParent && preview->OccupyCardPrefab);
  // Reads the row as the player sees it. Null stands for a cell without a card driver, so the
  // result keeps one entry per visible cell.
  auto shown = [&] {
    std::vector<CardPtr> cells;  // none for an empty cell
    for (engine::Transform* child : preview->rectParent->transform().children()) {
      if (!child->gameObject()->activeSelf()) continue;
      auto* driver = child->gameObject()->GetComponent<Game::UI::UICardDriver>();
      cells.push_back(driver ? driver->card : nullptr);
    }
    return cells;
  };
  CardPtr zombie = Bare(CardType::NormalZombie);
  preview->SetNextTurnEnemyCards({{1, zombie}, {1, Bare()}});
  auto cells = shown();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_FALSE(cells[0]);
  ASSERT_TRUE(cells[1]);
  // The drawn card shares the queued card's type but is a separate object.
  EXPECT_EQ(cells[1]->cardData->CardType, CardType::NormalZombie);
  EXPECT_NE(cells[1], zombie) << "the queued card keeps no canvas view of its own";
  EXPECT_FALSE(cells[2]);
  for (engine::Transform* child : preview->rectParent->transform().children())
    EXPECT_EQ(child->localScale(), glm::vec3(1.0f));

  // No frame passes before the row is read again, so the three old cells are still children here;
  // the count of 3 holds because they are inactive.
  preview->SetNextTurnEnemyCards({{0, Bare()}});
  cells = shown();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells[0]);
  EXPECT_FALSE(cells[1]);
  preview->Clear();
  EXPECT_TRUE(shown().empty());
  Step();
  EXPECT_EQ(preview->rectParent->transform().childCount(), 0u) << "destroyed at the frame's end";
}

}  // namespace
}  // namespace hudtests
