// Where the battle bot plays a card, on a small board of its own: a sun maker
// stays at the back, but never right in the way of an enemy that got past the
// shooters, where nothing could reach that enemy any more and a healed sun
// maker would keep the battle from ending.
#include <gtest/gtest.h>

#include "game/BattleBot.h"
#include "skills/SkillFightSupport.h"

namespace {

using Game::Cards::CardType;
using PlacementTest = skilltests::SkillFightTest;

TEST_F(PlacementTest, ASunMakerGoesAtTheBackButNotInTheWayOfAnEnemyThatGotThrough) {
  struct Case {
    int enemyRow;
    bool backCellTaken;  // whether the sun maker may take the back cell in the enemy's lane
  };
  for (const Case c : {Case{4, true}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE("enemy on row " + std::to_string(c.enemyRow));
    // Only the back cell of column 2 is free on the back two rows.
    std::vector<Game::Cards::CardDriver*> placed;
    for (int col = 0; col < 5; ++col) {
      for (int row = 0; row < 2; ++row)
        if (col != 2 || row != 0)
          if (col != 2 || row != c.enemyRow) placed.push_back(Place(CardType::NutsWall, row, col, false, 10));
    }
    placed.push_back(Place(CardType::NormalZombie, c.enemyRow, 2, true, 4));
    Game::Cards::CardDriver* sunMaker = Place(CardType::NutsWall, 3, 4, false, 3);
    placed.push_back(sunMaker);
    Settle();
    ASSERT_EQ(Data(sunMaker).AttackDamage(), 0);
    Game::Scene::Battle::CardGrid* chosen = battlebot::BattleBot::ChooseCell(Data(sunMaker));
    if (c.backCellTaken)
      EXPECT_EQ(chosen, Cell(0, 2));
    else
      EXPECT_EQ(chosen, nullptr) << "row " << chosen->Row << ", column " << chosen->Col;
    for (auto* driver : placed) {
      if (!driver) continue;
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
          if (Cell(row, col)->GetCardDriver() == driver) Cell(row, col)->RemoveCard();
      engine::Destroy(driver->gameObject());
    }
    StepFrames(2);
  }
}

}  // namespace
