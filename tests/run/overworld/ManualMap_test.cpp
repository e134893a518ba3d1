// Hand-made maps: validation of the definition (one small definition per error
// text), the map built from a valid one, the fall-back of the map manager, the
// graph form and its conversion, and both asset forms read from JSON.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "framework/config/AssetReader.h"
#include "run/overworld/ManualMapDefinition.h"
#include "run/overworld/ManualMapGraph.h"
#include "run/overworld/Map.h"
#include "run/overworld/MapManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace Game::Scene::OverWorld;

// Three rows of three columns: a fork after the first row that joins again.
//   row 0: 1 Fight          row 1: 0 Store, 2 Event          row 2: 1 Fire
ManualMapDefinition Fork() {
  ManualMapDefinition d;
  d.maxLayerCount = 3;
  d.maxNodeCountPerLayer = 3;
  // An entry is a column and a type, and its row is its place in the list. An edge is source row,
  // source column, target column; the target row is the next one, so {1, 2, 1} goes from row 1
  // column 2 to row 2 column 1.
  d.layers = std::vector<ManualMapLayerRow>{
      {std::vector<ManualMapNodeEntry>{{1, MapNodeType::Fight}}},
      {std::vector<ManualMapNodeEntry>{{0, MapNodeType::Store}, {2, MapNodeType::Event}}},
      {std::vector<ManualMapNodeEntry>{{1, MapNodeType::Fire}}}};
  // The order matters as well: the graph and JSON tests compare their edge lists with this one
  // element by element.
  d.edges = std::vector<ManualMapEdge>{{0, 1, 0}, {0, 1, 2}, {1, 0, 1}, {1, 2, 1}};
  return d;
}

// Both layers and the row's nodes are optional, and both must hold a value here. The reference
// lets a case edit the row in place.
std::vector<ManualMapNodeEntry>& Row(ManualMapDefinition& d, int i) { return *(*d.layers)[static_cast<size_t>(i)].nodes; }

// Removes every edge equal to the given one and does nothing if there is none; the edge list must
// be present.
void RemoveEdge(ManualMapDefinition& d, ManualMapEdge edge) { std::erase(*d.edges, edge); }

// One way to spoil a valid definition: change is applied to a fresh Fork, and error is the whole
// text Validate must then give.
struct InvalidCase {
  const char* what;
  std::function<void(ManualMapDefinition&)> change;
  const char* error;
};

TEST(ManualMapDefinition, EachFaultIsNamedByItsOwnText) {
  // Each change leaves intact whatever is checked before its own fault, so the expected texts also
  // fix the order of the checks. Clearing the edges, for instance, must give the text about
  // needing an edge, although every node then lacks its connections too. A missing edge list and
  // an empty one have different texts, while a missing layer list is reported as 0 layers.
  const InvalidCase cases[] = {
      {"no layers", [](auto& d) { d.maxLayerCount = 0; }, "maxLayerCount 至少为 1"},
      {"no columns", [](auto& d) { d.maxNodeCountPerLayer = 0; }, "maxNodeCountPerLayer 至少为 1"},
      {"rows missing", [](auto& d) { d.layers.reset(); }, "layers 条数须等于 maxLayerCount（当前 layers=0, maxLayerCount=3）"},
      {"a row short", [](auto& d) { d.layers->pop_back(); }, "layers 条数须等于 maxLayerCount（当前 layers=2, maxLayerCount=3）"},
      {"a row without list", [](auto& d) { (*d.layers)[1].nodes.reset(); }, "layers[1] 为空"},
      {"column past the end", [](auto& d) { Row(d, 2)[0].nodeIndex = 3; }, "layers[2] 存在非法 nodeIndex=3（须在 0..2）"},
      {"negative column", [](auto& d) { Row(d, 0)[0].nodeIndex = -1; }, "layers[0] 存在非法 nodeIndex=-1（须在 0..2）"},
      {"a boss", [](auto& d) { Row(d, 1)[1].nodeType = MapNodeType::Boss; },
       "layers[1] 不应使用节点类型 Boss（起点与 Boss 由系统自动生成）"},
      {"a start", [](auto& d) { Row(d, 0)[0].nodeType = MapNodeType::Start; },
       "layers[0] 不应使用节点类型 Start（起点与 Boss 由系统自动生成）"},
      {"a column twice", [](auto& d) { Row(d, 0) = {{2, MapNodeType::Fight}, {2, MapNodeType::Lake}}; }, "layers[0] 列 2 重复"},
      {"an empty row", [](auto& d) { Row(d, 2).clear(); }, "layers[2] 至少需要一个节点"},
      {"edges missing", [](auto& d) { d.edges.reset(); }, "edges 不能为 null"},
      {"edge from the last row", [](auto& d) { d.edges->push_back({2, 1, 1}); }, "边 fromLayerIndex=2 非法（须在 0..1）"},
      {"edge from no node", [](auto& d) { d.edges->push_back({0, 0, 0}); }, "边引用不存在的源节点 layer=0 col=0"},
      {"edge to no node", [](auto& d) { d.edges->push_back({0, 1, 1}); }, "边引用不存在目标节点 layer=1 col=1"},
      {"no edges", [](auto& d) { d.edges->clear(); }, "多层地图至少需要一条层间边（edges）"},
      {"a node nothing leads to", [](auto& d) { Row(d, 2).push_back({0, MapNodeType::Lake}); },
       "节点 layer=2 col=0 没有来自上一层的入边"},
      {"a first-row node leading nowhere", [](auto& d) { Row(d, 0).push_back({0, MapNodeType::Fight}); },
       "首层节点 col=0 没有连向下一层的出边"},
      {"a middle node leading nowhere", [](auto& d) { RemoveEdge(d, {1, 2, 1}); }, "节点 layer=1 col=2 没有连向下一层的出边"},
  };
  std::string error;
  // The unchanged definition has to pass first, or a failure below could not be put down to the
  // change.
  ASSERT_TRUE(Fork().Validate(error)) << error;
  for (const InvalidCase& c : cases) {
    SCOPED_TRACE(c.what);
    ManualMapDefinition d = Fork();
    c.change(d);
    EXPECT_FALSE(d.Validate(error));
    // error is shared by the cases, so this also shows that Validate replaces the old text instead
    // of adding to it.
    EXPECT_EQ(error, c.error);
  }
}

TEST(ManualMapDefinition, OneLayerNeedsNoEdgesAndTheLastRowNoWayOn) {
  ManualMapDefinition one;
  // No edges are given, which is valid for a single layer because there is no next row to lead to.
  // Neither node has a way on, as for any last row: the map itself links that row to the boss.
  one.maxLayerCount = 1;
  one.maxNodeCountPerLayer = 2;
  one.layers = std::vector<ManualMapLayerRow>{{std::vector<ManualMapNodeEntry>{{0}, {1, MapNodeType::Chest}}}};
  std::string error;
  EXPECT_TRUE(one.Validate(error)) << error;
  EXPECT_TRUE(ManualMapDefinition::CreateLinearExample(3, 7).Validate(error)) << error;
}

class ManualMapBuild : public testsupport::EngineTest {};

TEST_F(ManualMapBuild, TheLinearExampleBuildsStartThreeFightsAndBoss) {
  const ManualMapDefinition linear = ManualMapDefinition::CreateLinearExample(3, 7);
  Map map(&linear, 42);
  EXPECT_EQ(map.seed(), 42);
  EXPECT_EQ(map.MaxLayerCount(), 3);
  EXPECT_EQ(map.MaxNodeCountPerLayer(), 7);
  // One more than the columns, 7 + 1 = 8, even though no random walk builds this map. A generated
  // map with 3 columns likewise makes 4 walks.
  EXPECT_EQ(map.RandomWalkStartCount(), 8);
  ASSERT_EQ(map.LayerCount(), 5);
  const MapNodeType kinds[] = {MapNodeType::Start, MapNodeType::Fight, MapNodeType::Fight, MapNodeType::Fight,
                               MapNodeType::Boss};
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE(l);
    const MapLayer& layer = *map.GetLayerList()[static_cast<size_t>(l)];
    ASSERT_EQ(layer.NodeCount(), 1);
    const MapNode& node = *layer.GetNode(0);
    EXPECT_EQ(node.nodeType, kinds[l]);
    // The example uses the middle of 7 columns, 7 / 2 = 3, and here the start and the boss stand
    // in that column too.
    EXPECT_EQ(node.NodeIndex(), 3);
    EXPECT_EQ(node.LayerIndex(), l);
    // The boss layer, l = 4, has no layer after it to look up. For the others, comparing with a
    // one-element list demands exactly one edge, including those from the start and to the boss,
    // which the definition does not contain.
    if (l + 1 < 5) {
      EXPECT_EQ(node.nextNodes(), std::vector<MapNode*>{map.GetLayerList()[static_cast<size_t>(l + 1)]->GetNode(0)});
    }
  }
  // The start counts as visited as soon as the map is built, which is what opens the first row for
  // selection.
  EXPECT_TRUE(map.GetStartNode()->IsVisited());
  EXPECT_TRUE(map.GetLayer(1)->GetNode(0)->IsSelectable());
}

TEST_F(ManualMapBuild, AuthoredKindsAndEdgesAreKeptAndUnInitFights) {
  ManualMapDefinition d = Fork();
  Row(d, 2)[0].nodeType = MapNodeType::UnInit;
  Map map(&d, 7);
  // Layer 0 is the start, so row r of the definition is layer r + 1 of the map: the fork, row 1,
  // is layer 2.
  const MapLayer& fork = *map.GetLayer(2);
  ASSERT_EQ(fork.NodeCount(), 2);
  // GetNode takes a position in the layer and GetNodeByNodeIndex a column. Columns without an
  // entry get no node, so here column 2 is at position 1.
  EXPECT_EQ(fork.GetNodeByNodeIndex(0)->nodeType, MapNodeType::Store);
  EXPECT_EQ(fork.GetNodeByNodeIndex(2)->nodeType, MapNodeType::Event);
  // A node left as UnInit in the definition becomes a fight when the map is built.
  EXPECT_EQ(map.GetLayer(3)->GetNode(0)->nodeType, MapNodeType::Fight);
  EXPECT_EQ(map.GetLayer(1)->GetNode(0)->nextNodes().size(), 2u);
  EXPECT_EQ(map.GetLayer(3)->GetNode(0)->ParentNodes().size(), 2u);
  EXPECT_EQ(map.GetLayer(3)->GetNode(0)->nextNodes(), std::vector<MapNode*>{map.GetLayer(4)->GetNode(0)});
}

TEST_F(ManualMapBuild, NoDefinitionOrAnInvalidOneIsAnError) {
  // A missing definition and a faulty one raise different exceptions: std::invalid_argument here,
  // ManualMapError with the validation text below.
  EXPECT_THROW(Map(nullptr, 1), std::invalid_argument);
  ManualMapDefinition d = Fork();
  d.edges->clear();
  try {
    Map map(&d, 1);
    FAIL() << "built an invalid map";
  } catch (const ManualMapError& error) {
    // The map puts its own prefix before the text from Validate, so the reason stays readable in
    // the exception.
    EXPECT_EQ(std::string(error.what()), "手动地图配置无效: 多层地图至少需要一条层间边（edges）");
  }
}

TEST_F(ManualMapBuild, TheMapManagerFallsBackToAGeneratedMap) {
  auto* manager = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
  // Rows first, then columns. A generated map of this size has 4 + 2 = 6 layers and the fork 3 + 2
  // = 5, so the layer count tells which of the two was built.
  manager->mapSize = {4, 3};
  testsupport::LogCapture log;
  manager->InitMap(static_cast<const ManualMapDefinition*>(nullptr), 5, {});
  EXPECT_TRUE(log.Contains("[MapManager] ManualMapDefinition 为空，改用随机地图。"));
  ASSERT_TRUE(manager->GetMap());
  EXPECT_EQ(manager->GetMap()->LayerCount(), 6);

  ManualMapDefinition broken = Fork();
  broken.maxLayerCount = 0;
  log.Clear();
  // The manager does not let the validation error out to its caller: it logs the text and
  // generates a map instead.
  manager->InitMap(&broken, 5, {});
  EXPECT_TRUE(log.Contains("maxLayerCount 至少为 1"));
  EXPECT_EQ(manager->GetMap()->LayerCount(), 6) << "a generated map of the manager's size";

  const ManualMapDefinition good = Fork();
  manager->InitMap(&good, 5, {});
  EXPECT_EQ(manager->GetMap()->LayerCount(), 5);
}

// a(1) -> b(0), c(2) -> d(1)
ManualMapGraph ForkGraph() {
  // The nodes state no layer; the conversion works it out from the connections, giving a layer 0,
  // b and c layer 1 and d layer 2. Later tests reach the nodes by index, so the order a, b, c, d
  // has to stay. Node a gets its type, Fight, by default.
  ManualMapGraph graph;
  graph.maxNodeCountPerLayer = 3;
  auto* a = graph.AddNode("a", 1);
  auto* b = graph.AddNode("b", 0, MapNodeType::Store);
  auto* c = graph.AddNode("c", 2, MapNodeType::Event);
  auto* d = graph.AddNode("d", 1, MapNodeType::Fire);
  ManualMapGraph::Connect(*a, *b);
  ManualMapGraph::Connect(*a, *c);
  ManualMapGraph::Connect(*b, *d);
  ManualMapGraph::Connect(*c, *d);
  return graph;
}

TEST(ManualMapGraph, ALayeredGraphBecomesTheSameDefinition) {
  ManualMapGraph graph = ForkGraph();
  // Inactive nodes and their connections are left out.
  auto* loose = graph.AddNode("loose", 0);
  // If it were not left out, this node would land in layer 1 as a child of a, in column 0, which b
  // already holds, and the conversion would fail.
  loose->active = false;
  ManualMapGraph::Connect(*graph.nodes[0], *loose);
  const ManualMapDefinition d = graph.ToManualDefinition();
  const ManualMapDefinition fork = Fork();
  EXPECT_EQ(d.maxLayerCount, 3);
  EXPECT_EQ(d.maxNodeCountPerLayer, 3);
  ASSERT_EQ(d.layers->size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The sizes must agree before the loop below indexes both lists with the same j.
    ASSERT_EQ((*d.layers)[i].nodes->size(), (*fork.layers)[i].nodes->size());
    for (size_t j = 0; j < (*d.layers)[i].nodes->size(); ++j) {
      EXPECT_EQ((*(*d.layers)[i].nodes)[j].nodeIndex, (*(*fork.layers)[i].nodes)[j].nodeIndex);
      EXPECT_EQ((*(*d.layers)[i].nodes)[j].nodeType, (*(*fork.layers)[i].nodes)[j].nodeType);
    }
  }
  EXPECT_EQ(*d.edges, *fork.edges);
}

TEST(ManualMapGraph, FaultsOfTheGraphAreNamed) {
  struct GraphCase {
    const char* what;
    std::function<void(ManualMapGraph&)> change;
    const char* error;
  };
  // Connecting d to a gives every node an incoming edge, so no start is left. The ring of d and e
  // keeps a as the start and is only found while layers are worked out. With a joined to d
  // directly, d stays in layer 2 because of the longer way through b, so that edge skips a layer.
  // The repeated column is caught by validating the finished definition, hence the prefix in its
  // text.
  const GraphCase cases[] = {
      {"no columns", [](auto& g) { g.maxNodeCountPerLayer = 0; }, "maxNodeCountPerLayer 非法"},
      {"nothing active", [](auto& g) { for (auto& n : g.nodes) n->active = false; }, "没有启用的节点（active=true）。"},
      {"column out of range", [](auto& g) { g.nodes[3]->nodeIndex = 9; }, "节点 nodeIndex=9 越界（0..2）。"},
      {"all in a ring", [](auto& g) { ManualMapGraph::Connect(*g.nodes[3], *g.nodes[0]); },
       "图中没有起点（所有节点都有入边），可能存在环。"},
      {"a cycle after the start",
       [](auto& g) {
         auto* e = g.AddNode("e", 0);
         ManualMapGraph::Connect(*g.nodes[3], *e);
         ManualMapGraph::Connect(*e, *g.nodes[3]);
       },
       "图中存在环，无法自动计算层级。"},
      {"a line skipping a layer", [](auto& g) { ManualMapGraph::Connect(*g.nodes[0], *g.nodes[3]); },
       "检测到跨层连接：a(L0) -> d(L2)。请确保图是按层前进的 DAG。"},
      {"one column twice in a layer", [](auto& g) { g.nodes[2]->nodeIndex = 0; }, "手动地图配置无效：layers[1] 列 0 重复"},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.what);
    ManualMapGraph graph = ForkGraph();
    c.change(graph);
    try {
      graph.ToManualDefinition();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "converted";
    } catch (const ManualMapError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
}

TEST(ManualMapGraph, TheTemplateIsAnUnconnectedGrid) {
  ManualMapGraph graph = ForkGraph();
  graph.templateLayerCount = 2;
  graph.maxNodeCountPerLayer = 3;
  // Replaces the four connected nodes of the fork graph: 2 layers of 3 columns leave 6 nodes, not
  // 10.
  graph.AutoCreateGridNodes();
  ASSERT_EQ(graph.nodes.size(), 6u);
  // The nodes lie layer by layer, so index 4 = 1 * 3 + 1 is column 1 of the second layer.
  EXPECT_EQ(graph.nodes[4]->nodeIndex, 1);
  EXPECT_EQ(graph.nodes[4]->position, glm::vec2(250.0f, 120.0f));
  for (const auto& node : graph.nodes) EXPECT_TRUE(node->active && node->next.empty() && node->nodeType == MapNodeType::Fight);
}

// Wraps JSON text as a loaded asset. The name matters, since Read puts it into its messages;
// malformed JSON makes parse throw.
Quillmoor::AssetFile Asset(const std::string& name, const char* json) {
  return {"ManualMap/" + name, name, nlohmann::ordered_json::parse(json)};
}

TEST(ManualMapAssets, BothFormsReadFromJson) {
  testsupport::LogCapture log;
  auto so = ManualMapDefinitionSO::Read(Asset("Fork", R"({"definition": {"maxLayerCount": 3, "maxNodeCountPerLayer": 3,
      "layers": [{"nodes": [{"nodeIndex": 1}]},
                 {"nodes": [{"nodeIndex": 0, "nodeType": "Store"}, {"nodeIndex": 2, "nodeType": "Event"}]},
                 {"nodes": [{"nodeIndex": 1, "nodeType": "Fire"}]}],
      "edges": [{"fromLayerIndex": 0, "fromNodeIndex": 1, "toNodeIndex": 0}, {"fromLayerIndex": 0, "fromNodeIndex": 1, "toNodeIndex": 2},
                {"fromLayerIndex": 1, "fromNodeIndex": 0, "toNodeIndex": 1}, {"fromLayerIndex": 1, "fromNodeIndex": 2, "toNodeIndex": 1}]}})"));
  ASSERT_TRUE(so);
  // Has to come before the broken asset is read, because both reads write to the same log.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(*so->definition.edges, *Fork().edges);
  EXPECT_EQ(Row(so->definition, 1)[1].nodeType, MapNodeType::Event);

  auto broken = ManualMapDefinitionSO::Read(Asset("Broken", R"({"definition": {"maxLayerCount": 2, "maxNodeCountPerLayer": 3,
      "layers": [{"nodes": [{"nodeIndex": 1}]}, null], "edges": []}})"));
  // A fault in the definition does not stop the read: the asset is still returned and the fault is
  // logged under its name. The null row is read as a row without a list.
  ASSERT_TRUE(broken);
  EXPECT_TRUE(log.Contains("[ManualMapDefinitionSO] Broken: layers[1] 为空"));

  // Connections are given by node name and may point forward: a names b and c before either has
  // appeared in the list.
  auto graph = ManualMapGraph::Read(Asset("ForkGraph", R"({"maxNodeCountPerLayer": 3, "nodes": [
      {"name": "a", "nodeIndex": 1, "next": ["b", "c"]}, {"name": "b", "nodeIndex": 0, "nodeType": "Store", "next": ["d"]},
      {"name": "c", "nodeIndex": 2, "nodeType": "Event", "next": ["d"]}, {"name": "d", "nodeIndex": 1, "nodeType": "Fire"}]})"));
  ASSERT_TRUE(graph);
  EXPECT_EQ(*graph->ToManualDefinition().edges, *Fork().edges);
  log.Clear();
  ManualMapGraph::Read(Asset("Dangling", R"({"nodes": [{"name": "a", "next": ["nobody"]}]})"));
  // A connection to an unknown name is reported in the log and does not make Read throw.
  EXPECT_TRUE(log.Contains("no node named \"nobody\""));
}

}  // namespace
