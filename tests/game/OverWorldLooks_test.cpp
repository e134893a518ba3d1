// The overworld as a player sees it at 1280 x 720, on SDL's offscreen driver with
// Mesa: the map at the start of a run and after three visits, saved as
// overworld-start.png and overworld-three-visits.png for people to look at, and
// each authored map on its ground (overworld-authored.png for the first,
// overworld-<map>.png for the others).
// Skipped where no GL 3.3 context can be made.
#include <gtest/gtest.h>

#include "OverWorldSupport.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"

namespace {

using namespace overworldtests;

class OverWorldLooks : public OverWorldTest {
 protected:
  // The game's own content, so that the picture shows the authored icons and ground.
  OverWorldLooks() {
    windowed = true;
    assetRoot = THORNVALE_SOURCE_ASSETS;
  }
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    engine::RenderPipeline::Render();
    EXPECT_FALSE(engine::Screenshot::Save(name).empty());
    return engine::RenderPipeline::ReadPixels();
  }
  // Whether the point shows the node body's state colour rather than the ground.
  static bool LooksCyan(const engine::Color& c) { return c.b > 0.7f && c.g > 0.7f && c.r < 0.75f; }
};

TEST_F(OverWorldLooks, TheMapAtTheStartAndAfterThreeVisits) {
  // Away from the nodes, so that none is lit by the pointer.
  engine::Input::MoveMouse(glm::vec2(640.0f, 700.0f));
  StepSeconds(0.5f);
  auto start = Shoot("overworld-start");
  ASSERT_TRUE(start);
  // The first row's nodes show their selectable colour where the camera puts them.
  int cyan = 0;
  for (const auto& node : Map().GetLayer(1)->nodes) {
    // A corner of the body, clear of the round icon in its middle.
    const glm::vec3 corner = EntityOf(node.get())->transform().position() + glm::vec3(0.19f, 0.05f, 0.19f);
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(corner);
    ASSERT_GT(at.x, 0.0f);
    ASSERT_LT(at.x, 1280.0f);
    cyan += LooksCyan(start->GetPixel(static_cast<int>(at.x), 720 - 1 - static_cast<int>(at.y)));
  }
  EXPECT_GT(cyan, 0);

  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    ow::MapNode* next = nullptr;
    for (const auto& layer : Map().GetLayerList())
      for (const auto& node : layer->nodes)
        if (!next && node->IsSelectable() && !node->IsVisited()) next = node.get();
    ASSERT_TRUE(next);
    Click(*EntityOf(next));
    Settle();
    ASSERT_NE(switcher->CurrentSceneType, SceneType::OverWorld);
    EnterMap();
  }
  engine::Input::MoveMouse(glm::vec2(640.0f, 700.0f));
  StepSeconds(0.5f);
  EXPECT_TRUE(Shoot("overworld-three-visits"));

  // Every authored map at its full size, on its own ground: every column in view above the legend.
  const auto configs = Game::Rogue::MapConfigSO::LoadAll();
  ASSERT_FALSE(configs.empty());
  for (size_t m = 0; m < configs.size(); ++m) {
    SCOPED_TRACE(configs[m]->name);
    switcher->Switch(SceneType::Store);
    Settle();
    rogue->MapConfigs = configs;
    rogue->currentMapConfig = configs[m];
    maps->mapSize = {rogue->currentMapConfig->rows, rogue->currentMapConfig->columns};
    maps->InitMap(kSeed, rogue->currentMapConfig->_roomConfigs);
    EnterMap();
    engine::Input::MoveMouse(glm::vec2(640.0f, 700.0f));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shoot(m == 0 ? std::string("overworld-authored") : "overworld-" + configs[m]->name));
    for (const auto& node : Map().GetLayer(1)->nodes) {
      const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(EntityOf(node.get())->transform().position());
      EXPECT_GT(at.y, 720.0f * 0.15f) << "above the legend";
      EXPECT_LT(at.y, 720.0f * 0.95f);
    }
  }
}

}  // namespace
