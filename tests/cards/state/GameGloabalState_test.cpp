/*
 * Sets several static run flags, clears the state and checks that all but the restore flag are
 * back at their defaults.
 */
#include "cards/state/GameGloabalState.h"

#include <gtest/gtest.h>

namespace {

using Game::ITEM::GameGloabalState;

TEST(GameGloabalState, ClearingKeepsTheRestoreFlagAndResetsTheRest) {
  GameGloabalState::IsRestoringItemState = true;
  GameGloabalState::FriendlyPlantFragilePactActive = true;
  GameGloabalState::FriendlyPlantMaxHealthBonus = 5;
  GameGloabalState::PlayerMaxHealthMultiplier = 2;
  GameGloabalState::ClearState();
  EXPECT_TRUE(GameGloabalState::IsRestoringItemState);
  EXPECT_FALSE(GameGloabalState::FriendlyPlantFragilePactActive);
  EXPECT_EQ(GameGloabalState::FriendlyPlantMaxHealthBonus, 0);
  // The neutral value of a multiplier is 1; a reset to 0 would wipe out what it multiplies.
  EXPECT_EQ(GameGloabalState::PlayerMaxHealthMultiplier, 1);
  // ClearState leaves this flag set, so the test lowers it itself or it would leak into later
  // tests of the same process.
  GameGloabalState::IsRestoringItemState = false;
}

}  // namespace
