/*
 * Kills a small shroom and samples the discard pile frame by frame, to check both the two copies
 * and the gap between them.
 */
#include "skills/CS_MiniShroom.h"

#include "battle/CardPileDisplayer.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using MiniShroomTest = CardSkillsTest;

TEST_F(MiniShroomTest, DyingInBattlePutsTwoCopiesOfItsTypeOnTheDiscardPile) {
  UsePanel();
  CardDriver* mini = PlaceWith("MiniShroom", CardType::SmallShroom, 0, 0, false);
  Settle();
  // Hurt directly, because the frames right after the blow have to be sampled one at a time.
  mini->Hurt(1000);
  std::vector<size_t> sizes;
  for (int i = 0; i < 60; ++i) {
    Step();
    sizes.push_back(deck->discardPile->GetCards().size());
  }
  StepSeconds(2.0f);
  const auto cards = deck->discardPile->GetCards();
  ASSERT_EQ(cards.size(), 2u);
  for (const auto& card : cards) EXPECT_EQ(card->cardData->CardType, CardType::SmallShroom);
  EXPECT_EQ(panel.flights.size(), 2u);
  // The second lands about 0.1 s after the first.
  const auto first = std::find(sizes.begin(), sizes.end(), 1u) - sizes.begin();
  const auto second = std::find(sizes.begin(), sizes.end(), 2u) - sizes.begin();
  // The frame distance times the frame length gives seconds; the tolerance absorbs rounding to
  // whole frames.
  EXPECT_NEAR((second - first) * kFrame, 0.1, 0.04);
}

}  // namespace
}  // namespace skilltests
