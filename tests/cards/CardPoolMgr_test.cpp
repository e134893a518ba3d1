/*
 * Checks that the first request for a pool loads the whole set at once, and that an access kind
 * without a pool gives an empty result.
 */
#include "cards/config/CardPoolMgr.h"

#include "CardsTestSupport.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardAccess;
using Game::Cards::CardPoolMgr;
using Game::Cards::CardRarity;

class CardPoolMgrTest : public cardtests::RegistryTest {};

TEST_F(CardPoolMgrTest, FirstRequestLoadsEveryPool) {
  Game::Cards::ConfigLoader::LoadResources();
  // Loading the resources does not build the pools, and the test relies on none having been built
  // before.
  EXPECT_FALSE(CardPoolMgr::poolDic);
  auto skill = CardPoolMgr::GetConfig(CardAccess::Skill);
  ASSERT_TRUE(skill);
  ASSERT_TRUE(CardPoolMgr::poolDic);
  EXPECT_EQ(CardPoolMgr::poolDic->size(), 2u);
  ASSERT_EQ(skill->cards.size(), 1u);
  EXPECT_EQ(skill->cards[0]->CardType, Game::Cards::CardType::SunSlash);

  auto creature = CardPoolMgr::GetConfig(CardAccess::Creature);
  ASSERT_TRUE(creature);
  EXPECT_EQ(creature->cards.size(), 2u);
  std::vector<std::pair<CardRarity, int>> weights(creature->RarityWeight.begin(), creature->RarityWeight.end());
  // Compared as a list, so the order in which the weights are walked counts too.
  EXPECT_EQ(weights, (std::vector<std::pair<CardRarity, int>>{{CardRarity::Rare, 30}, {CardRarity::Normal, 70}}));
  EXPECT_FALSE(CardPoolMgr::GetConfig(CardAccess::Store));
}

}  // namespace
