// Where the battle bot plays a card, on a small board of its own: a sun maker
// stays at the back, but never right in the way of an enemy that got past the
// shooters, where nothing could reach that enemy any more and a healed sun
// maker would keep the battle from ending. No card takes the place a shooter
// would need before an enemy, none is laid where it shields or strikes
// nothing, and a lane whose enemies heal as fast as its shooters hurt them
// still counts as unanswered.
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

class BoardPlacementTest : public PlacementTest {
 protected:
  // Three rows to plant on, as on the game's lawn.
  void SetUp() override {
    PlacementTest::SetUp();
    for (int col = 0; col < 5; ++col) Cell(2, col)->gridType = Game::Cards::GridType::lawn;
  }
  struct Piece {
    CardType type;
    int row, col;
    bool enemy;
    int health;
  };
  void Lay(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) placed_.push_back(Place(piece.type, piece.row, piece.col, piece.enemy, piece.health));
    Settle();
  }
  // A card as it is held in the hand: made on the board, copied, taken off again.
  Game::Cards::CardData HandCard(CardType type, int health, const std::function<void(Game::Cards::CardData&)>& shape) {
    Game::Cards::CardDriver* driver = Place(type, 4, 4, false, health);
    Settle();
    Game::Cards::CardData data = Data(driver);
    Cell(4, 4)->RemoveCard();
    engine::Destroy(driver->gameObject());
    StepFrames(2);
    if (shape) shape(data);
    return data;
  }
  void Clear() {
    for (auto* driver : placed_) {
      if (!driver) continue;
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
          if (Cell(row, col)->GetCardDriver() == driver) Cell(row, col)->RemoveCard();
      engine::Destroy(driver->gameObject());
    }
    placed_.clear();
    StepFrames(2);
  }
  std::vector<Game::Cards::CardDriver*> placed_;
};

// Each case is a board on which the bot once laid a card where the battle
// could no longer end, or where the card did nothing: the cell it must not
// take, and the column it should go to instead (-1: it is held back).
TEST_F(BoardPlacementTest, NoCardLeavesAnEnemyWhereNothingCanReachIt) {
  using enum CardType;
  auto asMelee = [](Game::Cards::CardData& data) { data.ActualAttackRange = 1; };
  auto asSunMaker = [](Game::Cards::CardData& data) { data.ActualDamage = 0; };
  auto holdingFire = [](Game::Cards::CardData& data) { data.SkillEntries.emplace_back("ScaredyShroom", 1, false); };
  struct Case {
    const char* what;
    std::vector<Piece> board;
    CardType hand;
    int handHealth;
    std::function<void(Game::Cards::CardData&)> shape;
    int wrongRow, wrongCol;
    int col;  // where it goes instead, -1 when nowhere
    bool shortReach = false;  // the shooter at the back of column 2 strikes only the cell before it
    bool heals = false;       // the enemy in column 2 heals every turn
  };
  // The three back rows of columns 1, 3 and 4 are full: the bot chooses between columns 0 and 2.
  std::vector<Piece> fullSides;
  for (int col : {1, 3, 4})
    for (int row = 0; row < 3; ++row) fullSides.push_back({NutsWall, row, col, false, 10});
  auto with = [&](std::vector<Piece> extra) {
    extra.insert(extra.end(), fullSides.begin(), fullSides.end());
    return extra;
  };
  const Case cases[] = {
      {"a wall behind the lane's only shooter", with({{PeaShooter, 1, 2, false, 3}, {NormalZombie, 2, 2, true, 6}}),
       NutsWall, 8, nullptr, 0, 2, 0},
      {"a wall on the last free cell before an enemy",
       with({{NutsWall, 0, 2, false, 3}, {NormalZombie, 2, 2, true, 6}, {NutsWall, 2, 0, false, 3}}), NutsWall, 8,
       nullptr, 1, 2, 0},
      {"a wall before an attacker that does not reach past it",
       with({{PeaShooter, 0, 2, false, 3}, {NutsWall, 1, 2, false, 3}, {NormalZombie, 3, 2, true, 6}}), NutsWall, 8,
       nullptr, 2, 2, 0, true},
      {"a wall behind a wall before an enemy that heals",
       with({{NutsWall, 2, 2, false, 8}, {NormalZombie, 3, 2, true, 6}}), NutsWall, 8, nullptr, 1, 2, 0, false, true},
      {"a shooter that holds its fire as the last card before an enemy", with({{NormalZombie, 2, 2, true, 6}}),
       PeaShooter, 3, holdingFire, 0, 2, 0},
      {"a melee card behind the enemy it should meet",
       with({{NutsWall, 0, 2, false, 10}, {NormalZombie, 1, 2, true, 6}, {NutsWall, 2, 0, false, 10}}), PeaShooter,
       3, asMelee, 2, 2, -1},
      {"a sun maker on the back cell of the lane an enemy comes down",
       with({{NutsWall, 0, 0, false, 10}, {NormalZombie, 4, 2, true, 6}}), PeaShooter, 3, asSunMaker, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lay(c.board);
    if (c.shortReach) Data(Cell(0, 2)->GetCardDriver()).ActualAttackRange = 1;
    for (int row = 0; c.heals && row < 5; ++row)
      if (auto* enemy = Cell(row, 2)->GetCardDriver(); enemy && Data(enemy).IsEnemy) Skills(enemy).AddSkill("Charge", false);
    const Game::Cards::CardData hand = HandCard(c.hand, c.handHealth, c.shape);
    Game::Scene::Battle::CardGrid* chosen = battlebot::BattleBot::ChooseCell(hand);
    EXPECT_NE(chosen, Cell(c.wrongRow, c.wrongCol));
    if (c.col < 0) {
      EXPECT_EQ(chosen, nullptr) << "row " << chosen->Row << ", column " << chosen->Col;
    } else {
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->Col, c.col) << "row " << chosen->Row;
    }
    Clear();
  }
}

// An enemy that wins back each turn what the one shooter of its lane takes
// from it is not held at all: the next shooter goes there, not to the lane of
// a weaker enemy nobody shoots at yet.
TEST_F(BoardPlacementTest, AShooterGoesWhereTheEnemyHealsAsFastAsItIsShot) {
  struct Case {
    bool heals;
    int col;
  };
  for (const Case c : {Case{false, 0}, Case{true, 2}}) {
    SCOPED_TRACE(c.heals ? "the enemy heals" : "the enemy does not heal");
    Lay({{CardType::PeaShooter, 0, 2, false, 3}, {CardType::NormalZombie, 4, 2, true, 8},
         {CardType::NormalZombie, 4, 0, true, 6}});
    if (c.heals) Skills(Cell(4, 2)->GetCardDriver()).AddSkill("Charge", false);
    StepFrames(2);
    const Game::Cards::CardData hand = HandCard(CardType::PeaShooter, 3, nullptr);
    Game::Scene::Battle::CardGrid* chosen = battlebot::BattleBot::ChooseCell(hand);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Col, c.col) << "row " << chosen->Row;
    Clear();
  }
}

}  // namespace
