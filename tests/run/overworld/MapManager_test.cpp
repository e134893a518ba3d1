#include "run/overworld/MapManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "run/overworld/MapRenderer.h"
#include "support/EngineFixture.h"

namespace {

using MapManagerTest = testsupport::EngineTest;

// Leaving the game scene (to the menu, say) first lets go of the live manager,
// then destroys the scene's objects in whatever order they lie: the view may
// go before the manager that still holds it.
TEST_F(MapManagerTest, AViewDestroyedBeforeTheManagerIsNoLongerHeld) {
  auto* maps = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
  auto* view = engine::GameObject::Create("MapRenderer")->AddComponent<Game::Scene::OverWorld::MapRenderer>();
  maps->SetMapRenderer(view);
  ASSERT_EQ(maps->GetMapRenderer(), view);
  Game::Rogue::MapManager::SetInstance(nullptr);

  engine::Destroy(view->gameObject());
  StepFrames(1);
  EXPECT_EQ(maps->GetMapRenderer(), nullptr);
  // The manager lets go of the nodes of a view that is gone without calling into it.
  maps->RemoveNodes();
  engine::Destroy(maps->gameObject());
  StepFrames(1);
}

}  // namespace
