// The overworld walked through the real input: only nodes that can be chosen
// react to the pointer, a click visits and passes as the map says and opens the
// node's scene, a battle node without a battle refuses the click, nothing reacts
// while input is held or a switch runs, the legend lights one kind, the camera
// follows a drag and stays in its box, and a save taken on the map comes back
// with the same nodes, edges and states.
#include <gtest/gtest.h>

#include <algorithm>

#include "OverWorldSupport.h"
#include "game/StartScenePass.h"
#include "battle/SceneBattle.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UserSetting.h"
#include "framework/input/MyInput.h"
#include "run/overworld/CameraController.h"
#include "run/overworld/Map.h"
#include "run/save/SceneDataBridge.h"
#include "support/LogCapture.h"

namespace {

using namespace overworldtests;

// Compares red, green and blue to within 0.001 and leaves alpha out, so two colours that differ in
// alpha alone count as the same.
bool Same(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class OverWorldWalk : public OverWorldTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: the next line reads the colour off an entity of the drawn
    // map.
    OverWorldTest::SetUp();
    // The template's body colour, as the boss shows it before anything touched it.
    untouched_ = Body(*EntityOf(Map().GetLayerList().back()->GetNode(0)));
  }
  engine::Color Untouched() const { return untouched_; }

 private:
  // Held as a copy, so the resume test can still expect this colour for nodes in no state after
  // the map has been drawn again.
  engine::Color untouched_;
};

TEST_F(OverWorldWalk, EveryNodeIsDrawnInItsStateAndJoinedToItsNextNodes) {
  size_t nodes = 0;
  for (const auto& layer : Map().GetLayerList()) nodes += layer->nodes.size();
  ASSERT_EQ(renderer->entitys.size(), nodes);
  EXPECT_TRUE(scene->groundAnimator) << "the map's ground view";
  EXPECT_TRUE(Same(Body(*EntityOf(Map().GetStartNode())), ow::MapNodeEntity::VisitedColor));
  for (const auto& node : Map().GetLayer(1)->nodes)
    EXPECT_TRUE(Same(Body(*EntityOf(node.get())), ow::MapNodeEntity::SelectableColor));
  // The state colours have to differ from the template's own, or a node that was never coloured
  // could pass for one in that state.
  EXPECT_FALSE(Same(Untouched(), ow::MapNodeEntity::SelectableColor));
  EXPECT_FALSE(Same(Untouched(), ow::MapNodeEntity::PassedColor));
  // One indicator is expected for each outgoing edge, so a node with two next nodes has a list of
  // two, and one with none has an empty list.
  for (const auto& [node, entity] : renderer->mapNodeDic)
    EXPECT_EQ(entity->indicatorList.size(), node->nextNodes().size());
  // The camera starts at the farthest node that can be chosen.
  float selectableX = -1e9f;
  for (const auto& node : Map().GetLayer(1)->nodes) selectableX = std::max(selectableX, EntityOf(node.get())->transform().position().x);
  EXPECT_NEAR(scene->cameraController->followTarget->transform().position().x, selectableX, 1e-3f);
}

TEST_F(OverWorldWalk, OnlyNodesThatCanBeChosenReactToThePointer) {
  ow::MapNodeEntity& start = *EntityOf(Map().GetStartNode());
  ow::MapNodeEntity& later = *EntityOf(Node(2, 0));
  ow::MapNodeEntity& open = *EntityOf(Node(1, 0));
  PointAt(start);
  EXPECT_FLOAT_EQ(ViewScale(start), 1.0f) << "visited";
  PointAt(later);
  EXPECT_FLOAT_EQ(ViewScale(later), 1.0f) << "not selectable";
  PointAt(open);
  EXPECT_NEAR(ViewScale(open), 1.2f, 1e-3f);
  EXPECT_GT(open.meshRenderer->material()->GetColor("_EmissionColor").r, 0.9f);
  // The pointer goes straight from the open node to a closed one. The closed node does not react,
  // but the open one must still notice that it was left and shrink back.
  PointAt(later);
  EXPECT_NEAR(ViewScale(open), 1.0f, 1e-3f) << "left";

  // A held handle: neither hover nor click.
  MyInput::Handle("Panel");
  // The pointer stood on the closed node when the handle was taken, so the scale starts from 1 and
  // a hover that got through would show as growth.
  PointAt(open);
  EXPECT_FLOAT_EQ(ViewScale(open), 1.0f);
  Click(open);
  // Half a second passes before the checks, so a visit or a switch that begins some frames after
  // the click is caught too.
  StepSeconds(0.5f);
  EXPECT_FALSE(Node(1, 0)->IsVisited());
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
  MyInput::ReturnHandle("Panel");
}

TEST_F(OverWorldWalk, AClickVisitsPassesTheSiblingsAndOpensTheBattle) {
  // With a single node in the row the sibling loop below would check nothing and still pass.
  ASSERT_GE(Map().GetLayer(1)->NodeCount(), 2) << "the seed gives the first row a choice";
  ow::MapNode* chosen = Node(1, 0);
  ASSERT_EQ(chosen->nodeType, ow::MapNodeType::Fight);
  Click(*EntityOf(chosen));
  EXPECT_TRUE(chosen->IsVisited());
  EXPECT_TRUE(Same(Body(*EntityOf(chosen)), ow::MapNodeEntity::VisitedColor));
  for (const auto& sibling : Map().GetLayer(1)->nodes) {
    if (sibling.get() == chosen) continue;
    EXPECT_TRUE(sibling->IsPassed() && !sibling->IsSelectable());
    EXPECT_TRUE(Same(Body(*EntityOf(sibling.get())), ow::MapNodeEntity::PassedColor));
  }
  // The map marks the next nodes within the click itself: their state and colour are checked here
  // with no further wait for the battle scene.
  for (const ow::MapNode* next : chosen->nextNodes()) {
    EXPECT_TRUE(next->IsSelectable());
    EXPECT_TRUE(Same(Body(*EntityOf(next)), ow::MapNodeEntity::SelectableColor));
  }
  // All colours are read before this wait, while the overworld is still up. After it the
  // switcher's current scene is the battle.
  Settle();
  ASSERT_EQ(switcher->CurrentSceneType, SceneType::Battle);
  auto* battle = dynamic_cast<Game::Scene::Battle::SceneBattle*>(switcher->currentScene.Get());
  // The cast gives null for any other kind of scene, and the short circuit then keeps the config
  // from being read through it.
  ASSERT_TRUE(battle && battle->config);
  EXPECT_EQ(battle->config->name, "tutorial");
  auto save = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::Battle);
  bool savedVisited = false;
  // Layer and node index must both match, so a visited start node or a sibling's record cannot
  // satisfy the check. The flag gathers over all records and stays true once one has matched.
  for (const auto& state : save->mapSaveData.nodeStates)
    savedVisited |= state.layerIndex == 1 && state.nodeIndex == chosen->NodeIndex() && state.isVisited;
  EXPECT_TRUE(savedVisited) << "the save at the battle's entry holds the node as visited";
}

TEST_F(OverWorldWalk, ABattleNodeWithoutABattleRefusesTheClickAndKeepsTheMap) {
  // The chosen node is a weak fight, and with this pool empty there is no battle left to draw for
  // it.
  config->WeakEnemyPool.clear();
  testsupport::LogCapture log;
  Click(*EntityOf(Node(1, 0)));
  Settle();
  EXPECT_TRUE(log.Contains("[MapNode] no battle can be chosen for this node"));
  // The refusal has to come before any change to the map: had the visit been applied first, the
  // siblings would be passed and the row closed with no battle to play.
  for (const auto& node : Map().GetLayer(1)->nodes) {
    EXPECT_FALSE(node->IsVisited() || node->IsPassed());
    EXPECT_TRUE(node->IsSelectable());
  }
  EXPECT_FALSE(Node(2, 0)->IsSelectable());
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
}

TEST_F(OverWorldWalk, NothingOnTheMapReactsWhileASwitchRuns) {
  for (bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "plain");
    Quillmoor::UserSetting::ShouldUseSwitchAnimation = animated;
    ow::MapNodeEntity& open = *EntityOf(Node(1, 0));
    // Each round starts with the pointer away from the nodes and the scale back at 1. Otherwise
    // growth left from an earlier hover could be taken for a reaction during the switch.
    engine::Input::MoveMouse(glm::vec2(640.0f, 700.0f));
    StepSeconds(0.5f);
    ASSERT_FLOAT_EQ(ViewScale(open), 1.0f);
    switcher->Switch(SceneType::Store);
    ASSERT_TRUE(switcher->IsSwitching);
    // The nodes stay on the table for the first part of the exit.
    engine::Input::MoveMouse(ScreenOf(open.transform().position()));
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(ViewScale(open), 1.0f);
    // Press and release each get a frame of their own, so the input code sees the button go down
    // and come up as separate events.
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(Node(1, 0)->IsVisited());
    Settle();
    EXPECT_EQ(switcher->CurrentSceneType, SceneType::Store);
    // Back on the map for the next round, which looks the entity up again instead of keeping a
    // reference across the change of scene.
    EnterMap();
  }
}

TEST_F(OverWorldWalk, TheLegendLightsTheOpenNodesOfOneKind) {
  // One fight of the first row is chosen: it and its passed siblings are no longer open.
  Map().GetLayer(1)->Visit(Node(1, 0));
  engine::ui::RectTransform* fights = LegendButton("战斗");
  ASSERT_TRUE(fights);
  ASSERT_FALSE(LegendButton("首领") == nullptr);
  StepSeconds(0.6f);
  Press(CentreOf(*fights));
  int lit = 0;
  for (const auto& [node, entity] : renderer->mapNodeDic) {
    // Open here means not yet visited or passed, which is wider than selectable: fights in later
    // layers that cannot be chosen yet are expected to light up too.
    const bool open = node->nodeType == ow::MapNodeType::Fight && !node->IsVisited() && !node->IsPassed();
    lit += open;
    EXPECT_TRUE(Same(entity->iconRenderer->color, open ? renderer->IconHighLightColor : engine::Color(1, 1, 1, 1)));
    EXPECT_EQ(entity->_animator->CurrentState(), open ? ow::MapNodeEntity::HighLightState : ow::MapNodeEntity::NoHighLightState);
  }
  // Without this the loop would also pass on a map with no open fight, where every icon is
  // expected to stay white.
  EXPECT_GT(lit, 0);
}

TEST_F(OverWorldWalk, TheCameraFollowsTheDragAndStaysInsideItsBox) {
  ow::CameraController& camera = *scene->cameraController;
  float minX = 0.0f;
  float maxX = 0.0f;
  ASSERT_TRUE(camera.ConfinerRangeX(minX, maxX));
  EXPECT_NEAR(minX, renderer->LayerX(0), 1e-3f);
  EXPECT_NEAR(maxX, renderer->LayerX(Map().LayerCount() - 1), 1e-3f);
  // Reads the position anew at each call, so the same helper serves for values before, during and
  // after a drag.
  auto x = [&] { return camera.followTarget->transform().position().x; };
  // High on the screen, clear of the nodes and the legend.
  const glm::vec2 from(640.0f, 700.0f);
  engine::Input::MoveMouse(from);
  Step();
  // The drag must start on empty table: a press over a node could be taken as a click on it and
  // open a scene.
  ASSERT_FALSE(renderer->_interactor._mapNodeEntityDector.GetCurrentHit());
  // Presses at the start point, moves in equal steps and checks the box after every one, so an
  // overshoot that is later corrected still fails. With dx 60 over 6 frames the pointer goes to
  // 650, 660 and so on up to 700.
  auto drag = [&](float dx, int frames) {
    engine::Input::PressMouseButton(0);
    Step();
    // Counting from 1 to frames makes the first step a real move and the last one land on the full
    // distance.
    for (int i = 1; i <= frames; ++i) {
      engine::Input::MoveMouse(from + glm::vec2(dx * static_cast<float>(i) / static_cast<float>(frames), 0.0f));
      Step();
      EXPECT_GE(x(), minX - 1e-4f);
      EXPECT_LE(x(), maxX + 1e-4f);
    }
    engine::Input::ReleaseMouseButton(0);
    Step();
    // The pointer goes back after the release, so the next drag begins at the same point and the
    // way back does not count as dragging.
    engine::Input::MoveMouse(from);
    Step();
  };
  const float before = x();
  drag(60.0f, 6);
  EXPECT_LT(x(), before) << "dragging right moves the view left";
  // Far longer than the map is wide, at 300 pixels a frame, so the camera is pushed against the
  // left end and must rest exactly there.
  drag(6000.0f, 20);
  EXPECT_NEAR(x(), minX, 1e-4f);
  drag(-60000.0f, 20);
  EXPECT_NEAR(x(), maxX, 1e-4f);
  // Released: moving the mouse no longer drags.
  const float resting = x();
  engine::Input::MoveMouse(from + glm::vec2(300.0f, 0.0f));
  StepFrames(3);
  EXPECT_FLOAT_EQ(x(), resting);
}

TEST_F(OverWorldWalk, ABrokenGroundViewIsNamedAndTheMapStillShows) {
  // The template's builder adds nothing, which gives a prefab that is found but carries no
  // animator.
  engine::Templates::Register("Test/GroundWithoutAnimator", [](engine::GameObject&) {});
  struct GroundCase {
    const char* prefab;
    const char* error;
  };
  const GroundCase cases[] = {{"Test/NoSuchGround", "Not Found OverWorldViewPrefab"},
                              {"", "Not Found OverWorldViewPrefab"},
                              {"Test/GroundWithoutAnimator", "view prefab dont have a animator"}};
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.prefab);
    config->OverWorldViewPrefab = c.prefab;
    // The map is left before it is entered again, so that the ground view is built from the prefab
    // name just set.
    switcher->Switch(SceneType::Store);
    Settle();
    testsupport::LogCapture log;
    EnterMap();
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_FALSE(scene->groundAnimator);
    EXPECT_EQ(renderer->entitys.size(), renderer->mapNodeDic.size());
    // The equality above also holds for two empty containers, so this line is what shows that
    // nodes were drawn.
    EXPECT_FALSE(renderer->entitys.empty());
  }
}

// Turns a map into text so that two maps compare with one string check. A selectable node 0 of
// layer 1 with type value 2 and edges to nodes 0 and 1 reads "1:0=2s>0,1, ". The order of the
// edges counts as well.
std::string Describe(const ow::Map& map) {
  std::string text;
  for (const auto& layer : map.GetLayerList())
    for (const auto& node : layer->nodes) {
      text += std::to_string(node->LayerIndex()) + ":" + std::to_string(node->NodeIndex()) + "=" +
              std::to_string(static_cast<int>(node->nodeType)) + (node->IsVisited() ? "v" : "") +
              (node->IsSelectable() ? "s" : "") + (node->IsPassed() ? "p" : "") + ">";
      for (const ow::MapNode* next : node->nextNodes()) text += std::to_string(next->NodeIndex()) + ",";
      text += " ";
    }
  return text;
}

TEST_F(OverWorldWalk, ASaveTakenOnTheMapShowsTheSameMapWhenResumed) {
  Click(*EntityOf(Node(1, 0)));
  Settle();
  ASSERT_EQ(switcher->CurrentSceneType, SceneType::Battle);
  EnterMap();
  ow::MapNode* second = Node(1, 0)->nextNodes().front();
  ASSERT_TRUE(second->IsSelectable());
  // Visits through the layer, not by a click, so the map state moves on without opening the node's
  // scene.
  Map().GetLayer(second->LayerIndex())->Visit(second);
  const std::string before = Describe(Map());
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::OverWorld, nullptr));

  auto save = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::OverWorld);
  // The run is rebuilt from the save, and the map drawn again from it.
  switcher->Switch(SceneType::Store);
  Settle();
  maps->InitMap(save->mapSaveData, config->_roomConfigs);
  // Compared before the map is drawn, so a mismatch here points at saving or loading and one in
  // the loop below at the view.
  EXPECT_EQ(Describe(Map()), before);
  EnterMap();
  for (const auto& [node, entity] : renderer->mapNodeDic) {
    SCOPED_TRACE(std::to_string(node->LayerIndex()) + ":" + std::to_string(node->NodeIndex()));
    // The order decides the colour when more than one flag is set: visited wins over selectable,
    // selectable over passed. A node with none of them keeps the template's colour.
    const engine::Color expected = node->IsVisited()      ? ow::MapNodeEntity::VisitedColor
                                   : node->IsSelectable() ? ow::MapNodeEntity::SelectableColor
                                   : node->IsPassed()     ? ow::MapNodeEntity::PassedColor
                                                          : Untouched();
    EXPECT_TRUE(Same(Body(*entity), expected));
    EXPECT_EQ(entity->indicatorList.size(), node->nextNodes().size());
  }
}

}  // namespace

namespace {

using namespace overworldtests;

// The whole game on its own content: a run saved on its map and continued from
// the menu's hand-off shows that map again, node for node.
class OverWorldResume : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    // Clears any run left on disk, so the test starts from a new one and the save it later loads
    // is its own.
    Game::Rogue::SaveManager::ClearCurrent();
  }
  void TearDown() override {
    Game::Rogue::SaveManager::ClearCurrent();
    // The hand-off is static and outlives the scene, so a save left in it could make the next test
    // continue this run.
    Game::Rogue::SceneDataBridge::Reset();
    EngineTest::TearDown();
  }
  void Settle() { StepSeconds(6.0f, 1.0f / 30.0f); }
  // Switches when another scene is current and otherwise returns the running one. The result is
  // null if the current scene is not the overworld, so callers check it before use.
  Game::Scene::SceneOverWorld* OpenMap() {
    auto* switcher = Game::Scene::SceneSwitcher::Instance();
    if (switcher->CurrentSceneType != SceneType::OverWorld) {
      switcher->Switch(SceneType::OverWorld);
      Settle();
    }
    return dynamic_cast<Game::Scene::SceneOverWorld*>(switcher->currentScene.Get());
  }
  // What the map view shows: each node object's node and body colour, in order.
  static std::string Shown(const ow::MapRenderer& renderer) {
    std::string text;
    for (const auto& [node, entity] : renderer.mapNodeDic) {
      // Channels are written as whole hundredths, cut off and not rounded: 0.758 becomes 75. The
      // text can thus be compared exactly, at the price of missing differences smaller than that.
      const engine::Color c = entity->meshRenderer->material()->GetColor("_BaseColor");
      text += std::to_string(node->LayerIndex()) + ":" + std::to_string(node->NodeIndex()) + "=" +
              std::to_string(static_cast<int>(c.r * 100)) + "," + std::to_string(static_cast<int>(c.g * 100)) + "," +
              std::to_string(static_cast<int>(c.b * 100)) + "/" + std::to_string(entity->indicatorList.size()) + " ";
    }
    return text;
  }
};

TEST_F(OverWorldResume, ARunSavedOnTheMapIsContinuedOnTheSameMap) {
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, 1.0f / 30.0f); }));
  Settle();
  auto* scene = OpenMap();
  ASSERT_TRUE(scene && scene->mapRenderer);
  auto* maps = Game::Rogue::MapManager::Instance();
  // Two layers walked: a fight through the pointer, then the next node as the won battle would leave it.
  ow::MapNode* first = maps->GetMap()->GetLayer(1)->GetNode(0);
  // The entity is found by the node's address, and the search result is used directly, so the node
  // must be one the renderer has drawn.
  engine::Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(
      std::find_if(scene->mapRenderer->mapNodeDic.begin(), scene->mapRenderer->mapNodeDic.end(),
                   [&](const auto& pair) { return pair.first == first; })->second->transform().position())));
  Step();
  engine::Input::PressMouseButton(0);
  Step();
  engine::Input::ReleaseMouseButton(0);
  Settle();
  ASSERT_EQ(Game::Scene::SceneSwitcher::Instance()->CurrentSceneType, SceneType::Battle);
  ow::MapNode* second = first->nextNodes().front();
  maps->GetMap()->GetLayer(2)->Visit(second);
  // The battle replaced the earlier overworld scene, so the pointer is fetched again and not
  // reused.
  scene = OpenMap();
  ASSERT_TRUE(scene);
  // Two records are taken, the map's data and what the view shows of it, so a run that loads
  // correctly but is drawn wrongly still fails.
  const std::string before = Describe(*maps->GetMap());
  const std::string shown = Shown(*scene->mapRenderer);
  ASSERT_TRUE(Game::Rogue::RogueManager::Instance()->SaveCurrent(SceneType::OverWorld, nullptr));

  // The save must be in the hand-off before the game starts again, since this is what makes the
  // second start continue the run. No start scene is passed this time.
  Game::Rogue::SceneDataBridge::saveData = Game::Rogue::SaveManager::Load();
  ASSERT_TRUE(Game::Rogue::SceneDataBridge::saveData);
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  Settle();
  ASSERT_EQ(Game::Scene::SceneSwitcher::Instance()->CurrentSceneType, SceneType::OverWorld);
  // The second start built the scenes anew, so scene, renderer and map are all looked up again
  // before they are compared with the texts kept from the first run.
  scene = dynamic_cast<Game::Scene::SceneOverWorld*>(Game::Scene::SceneSwitcher::Instance()->currentScene.Get());
  ASSERT_TRUE(scene && scene->mapRenderer);
  EXPECT_EQ(Describe(*Game::Rogue::MapManager::Instance()->GetMap()), before);
  EXPECT_EQ(Shown(*scene->mapRenderer), shown);
}

}  // namespace
