// A ground's picture and the grid it lies under: fitted to any grid it covers
// exactly the cells from the player's row on; a picture drawn for another grid
// shape is reported, since its cells would not meet the grid's.
#include <gtest/gtest.h>

#include "battle/BattleGround.h"
#include "battle/BattleTemplates.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Scene::Battle::BattleGround;

class GroundPicture : public testsupport::EngineTest {
 protected:
  BattleGround* Pool() {
    Game::Scene::Battle::BattleTemplates::Register();
    const engine::Template* pool = engine::Templates::Load("Ground/Pool");
    EXPECT_TRUE(pool);
    return pool ? engine::Instantiate(*pool)->GetComponent<BattleGround>() : nullptr;
  }
};

TEST_F(GroundPicture, FittedToAGridItCoversItsCellsFromThePlayersRow) {
  BattleGround* ground = Pool();
  ASSERT_TRUE(ground && ground->Surface && ground->GridStartRoot);
  ground->FitToGrid(6, 5, 1.0f, 1.0f);
  EXPECT_EQ(ground->GridStartRoot->localPosition(), glm::vec3(-2.5f, 0.01f, BattleGround::NearEdge));
  const glm::vec3 scale = ground->Surface->localScale();
  EXPECT_FLOAT_EQ(scale.x, 5.0f);
  EXPECT_FLOAT_EQ(scale.y, 6.0f);
  EXPECT_FLOAT_EQ(ground->Surface->localPosition().z, BattleGround::NearEdge + 3.0f);
}

TEST_F(GroundPicture, APictureDrawnForAnotherGridIsReported) {
  BattleGround* ground = Pool();
  ASSERT_TRUE(ground);
  testsupport::LogCapture log;
  EXPECT_TRUE(ground->PictureFits(6, 5));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(ground->PictureFits(5, 5));
  EXPECT_TRUE(log.Contains("Pool")) << "the warning names the picture";
}

}  // namespace
