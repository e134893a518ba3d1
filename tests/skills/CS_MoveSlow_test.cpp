/*
 * Follows a walker that moves on every other action and checks its cell, its preview and its
 * description text after each one. The skill switches the card's ordinary move skill off while it
 * is held and gives it back on removal, which the end of the test checks together with the
 * preview's destruction.
 */
#include "skills/CS_MoveSlow.h"

#include "cards/view/Indicator.h"
#include "skills/CS_Move.h"
#include "skills/GridIndicator.h"
#include "skills/SkillFightSupport.h"

namespace skilltests {
namespace {

using Game::Cards::Skill::CS_Move;
using Game::Cards::Skill::CS_MoveSlow;
using Game::Cards::Skill::GridIndicator;

class MoveSlowTest : public SkillFightTest {
 protected:
  void SetUp() override {
    SkillFightTest::SetUp();
    Indicator::RegisterTemplate();
  }
  // The cell the dashed preview outlines, or none.
  static battle::CardGrid* Preview(const CS_MoveSlow& slow) {
    // The preview may be absent, so the outline is tested before its cell is read.
    GridIndicator* outline = slow.previewDashedObject.Get();
    return outline ? outline->targetGrid.Get() : nullptr;
  }
};

TEST_F(MoveSlowTest, MovesEveryOtherActionAndPreviewsOnlyBeforeAMove) {
  CardDriver* walker = Place(CardType::NormalZombie, 4, 2, true);
  Data(walker).ActualDamage = 0;
  Settle();
  // The cast gives null if another kind of skill came back, which the next line catches.
  auto slow = std::dynamic_pointer_cast<CS_MoveSlow>(Skills(walker).AddCardSkill("MoveSlow", false));
  ASSERT_TRUE(slow);
  std::shared_ptr<CS_Move> move;
  ASSERT_TRUE(Skills(walker).TryGetSkill(move));
  EXPECT_TRUE(move->IsDisable);
  EXPECT_EQ(slow->GetVal<std::string>("NextAction"), "下回合移动");
  EXPECT_EQ(Preview(*slow), Cell(3, 2)) << "added: the next action moves";
  EXPECT_TRUE(slow->previewMoveIndicator);

  struct Row {
    int rowAfter;
    int previewRow;  // -1: no preview
    const char* nextAction;
  };
  // The walker goes from row 4 to 3, rests, goes to 2 and rests. A preview appears after a rest
  // and shows the row ahead, such as 2 while it stands on 3.
  const Row rows[] = {{3, -1, "下回合静止"}, {3, 2, "下回合移动"}, {2, -1, "下回合静止"}, {2, 1, "下回合移动"}};
  int action = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(++action);
    ASSERT_TRUE(ActOnce(walker));
    EXPECT_EQ(walker->TargetGrid(), Cell(row.rowAfter, 2));
    EXPECT_EQ(Preview(*slow), row.previewRow < 0 ? nullptr : Cell(row.previewRow, 2));
    EXPECT_EQ(static_cast<bool>(slow->previewMoveIndicator), row.previewRow >= 0);
    EXPECT_EQ(slow->GetVal<std::string>("NextAction"), row.nextAction);
  }

  // Kept separately, since the skill's own field cannot be relied on once it is removed; a frame
  // is then stepped before the outline is checked.
  engine::Ref<GridIndicator> outline = slow->previewDashedObject;
  Skills(walker).RemoveSkill(typeid(CS_MoveSlow));
  EXPECT_FALSE(move->IsDisable) << "removed: the card walks every action again";
  Step();
  EXPECT_FALSE(outline);
  ASSERT_TRUE(ActOnce(walker));
  EXPECT_EQ(walker->TargetGrid(), Cell(1, 2));
}

}  // namespace
}  // namespace skilltests
