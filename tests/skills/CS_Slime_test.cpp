/*
 * Kills a card with the Slime skill and checks how many little slimes appear around it, on which
 * side and when. The number is limited by the free neighbouring cells and never exceeds two here.
 * The choice of cells must draw from the generator of the list shuffles and leave the shared one
 * untouched.
 */
#include "skills/CS_Slime.h"

#include "engine/Random.h"
#include "framework/ListExtensions.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using SlimeTest = CardSkillsTest;

int LittleSlimes(battle::GridManager& grid) {
  int count = 0;
  for (CardDriver* driver : grid.GetAllCardDrivers())
    if (driver->GetCard()->cardData->CardType == CardType::Zombie_LittleSlime) ++count;
  return count;
}

TEST_F(SlimeTest, SplitsOntoFreeNeighboursOnlyWithTheListShufflesGenerator) {
  struct Row {
    int freeNeighbours;
    int slimes;
  };
  // The first freeNeighbours cells of this list stay empty and the rest get a wall. With 1, for
  // example, only (3, 2) is free.
  const std::pair<int, int> neighbours[] = {{3, 2}, {1, 2}, {2, 1}, {2, 3}};
  for (Row row : {Row{0, 0}, Row{1, 1}, Row{3, 2}, Row{4, 2}}) {
    SCOPED_TRACE(row.freeNeighbours);
    grid->CleanAllCards();
    StepSeconds(2.0f);
    CardDriver* slime = PlaceWith("Slime", CardType::NormalZombie, 2, 2, true);
    for (int i = row.freeNeighbours; i < 4; ++i) Place(CardType::NutsWall, neighbours[i].first, neighbours[i].second, false);
    Settle();
    // Taken after the setup, so that just the death and the split lie between the two readings.
    const auto shared = engine::Random::GetState();
    const auto shuffles = Quillmoor::ListExtensions::DrawCount();
    slime->Hurt(1000);
    StepSeconds(3.0f);
    EXPECT_EQ(LittleSlimes(*grid), row.slimes);
    EXPECT_EQ(engine::Random::GetState(), shared) << "the shared generator is not drawn";
    // With no or one free cell there is nothing to choose, so no draw is demanded.
    if (row.freeNeighbours > 1) {
      EXPECT_GT(Quillmoor::ListExtensions::DrawCount(), shuffles);
    }
    for (int i = 0; i < row.freeNeighbours; ++i) {
      CardDriver* spawned = Cell(neighbours[i].first, neighbours[i].second)->GetCardDriver();
      if (spawned) {
        EXPECT_TRUE(spawned->GetCard()->cardData->IsEnemy);
      }
    }
  }
}

TEST_F(SlimeTest, TheLittleSlimeComesAboutATenthOfASecondAfterTheDeath) {
  CardDriver* slime = PlaceWith("Slime", CardType::NormalZombie, 2, 2, true);
  // Three walls leave (3, 2) as the one free neighbour, so the place of the new slime is known in
  // advance.
  Place(CardType::NutsWall, 1, 2, false);
  Place(CardType::NutsWall, 2, 1, false);
  Place(CardType::NutsWall, 2, 3, false);
  Settle();
  slime->Hurt(1000);
  // One step after the hit the slime must not be there yet; it has to arrive within the next 0.15
  // seconds.
  Step();
  EXPECT_EQ(LittleSlimes(*grid), 0);
  StepSeconds(0.15f);
  ASSERT_NE(Cell(3, 2)->GetCardDriver(), nullptr);
  EXPECT_EQ(Cell(3, 2)->GetCardDriver()->GetCard()->cardData->CardType, CardType::Zombie_LittleSlime);
}

}  // namespace
}  // namespace skilltests
