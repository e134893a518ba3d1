/*
 * Checks generated maps by rebuilding them from a size, a seed and a table of room rules, then
 * testing properties that must hold for any seed instead of one fixed layout. Layer 0 is the start
 * and the last layer the boss, so generated row r is layer r + 1. Describe turns a map into text
 * for comparing two maps, and CheckReachability walks its edges both ways. The later tests visit
 * nodes through their layer, save the map and restore it from its seed and node states.
 */
#include "run/overworld/Map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace Game::Scene::OverWorld;
using RoomTable = MapNodeTypeMgr::RoomTable;
using Rule = MapNodeTypeMgr::RoomTypeConfig;

// Counts lines, not occurrences: a line that holds the text twice adds 1.
int CountLines(const testsupport::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& [level, line] : log.Lines()) n += line.find(text) != std::string::npos;
  return n;
}

RoomTable AuthoredLikeTable() {
  RoomTable table;
  // A rule is the number of rooms wanted, the first layer allowed and whether equal neighbours are
  // forbidden: three hard fights, none before layer 5, none next to a parent or sibling of the
  // same type. The layer counts the start as 0.
  table.TryAdd(MapNodeType::HardFight, Rule{3, 5, true});
  table.TryAdd(MapNodeType::Store, Rule{2, 3, true});
  table.TryAdd(MapNodeType::Fire, Rule{3, 5, true});
  table.TryAdd(MapNodeType::Event, Rule{6, 2, false});
  return table;
}

// Every node of the map, layer by layer, as type/flags/edges text: two maps
// with the same text are the same node for node.
std::string Describe(const Map& map) {
  std::string text;
  for (const auto& layer : map.GetLayerList()) {
    for (const auto& node : layer->nodes) {
      // A selectable node in layer 1, column 0 with edges to columns 0 and 1 reads "1:0=", its
      // type number, "s>0,1, ". Edges need only the column because they lead one layer on; their
      // order is part of the text, so two maps must agree in that too.
      text += std::to_string(node->LayerIndex()) + ":" + std::to_string(node->NodeIndex()) + "=" +
              std::to_string(static_cast<int>(node->nodeType)) + (node->IsVisited() ? "v" : "") +
              (node->IsSelectable() ? "s" : "") + (node->IsPassed() ? "p" : "") + ">";
      for (const MapNode* next : node->nextNodes()) text += std::to_string(next->NodeIndex()) + ",";
      text += " ";
    }
    text += "|";
  }
  return text;
}

// The reachable set from the start along next edges, and the set that reaches the boss.
void CheckReachability(const Map& map, const std::string& where) {
  // One pass is enough because edges lead only to the next layer: by the time a layer is looked
  // at, all its reachable nodes are in the set. The way back from the boss works the same with the
  // layers reversed.
  std::set<const MapNode*> fromStart{map.GetStartNode()};
  for (const auto& layer : map.GetLayerList())
    for (const auto& node : layer->nodes)
      if (fromStart.count(node.get()))
        for (const MapNode* next : node->nextNodes()) fromStart.insert(next);
  const MapNode* boss = map.GetLayerList().back()->GetNode(0);
  std::set<const MapNode*> toBoss{boss};
  for (auto it = map.GetLayerList().rbegin(); it != map.GetLayerList().rend(); ++it)
    for (const auto& node : (*it)->nodes)
      for (const MapNode* next : node->nextNodes())
        if (toBoss.count(next)) toBoss.insert(node.get());
  for (const auto& layer : map.GetLayerList())
    for (const auto& node : layer->nodes) {
      EXPECT_TRUE(fromStart.count(node.get())) << where << " node " << node->LayerIndex() << ":" << node->NodeIndex();
      EXPECT_TRUE(toBoss.count(node.get())) << where << " node " << node->LayerIndex() << ":" << node->NodeIndex();
    }
}

TEST(Map, GeneratedMapsKeepEveryInvariantOverAThousandSeeds) {
  struct Size {
    int rows;
    int columns;
  };
  // Rows, then columns. The small sizes make the fixed rows coincide: with 1 row the first, middle
  // and last are the same, and with 2 rows the middle is also the last.
  const Size sizes[] = {{15, 5}, {15, 7}, {8, 3}, {4, 4}, {1, 1}, {2, 2}, {30, 9}};
  // Small maps cannot place the whole table; their warnings are expected, not printed.
  testsupport::LogCapture log;
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  // Restores the print level in a destructor, since a failed ASSERT or the early return below
  // leaves the test from inside the loops.
  struct RestorePrinting {
    ~RestorePrinting() { engine::Log::SetPrintLevel(engine::LogLevel::Warning); }
  } restore;
  for (const Size& size : sizes)
    for (int seed = 0; seed < 1000; ++seed) {
      const std::string where = std::to_string(size.rows) + "x" + std::to_string(size.columns) + " seed " +
                                std::to_string(seed);
      const Map map(size.rows, size.columns, seed, AuthoredLikeTable());
      const auto& layers = map.GetLayerList();
      ASSERT_EQ(map.LayerCount(), size.rows + 2) << where;
      ASSERT_EQ(layers.front()->NodeCount(), 1) << where;
      ASSERT_EQ(layers.back()->NodeCount(), 1) << where;
      EXPECT_EQ(layers.front()->GetNode(0)->nodeType, MapNodeType::Start) << where;
      EXPECT_EQ(layers.back()->GetNode(0)->nodeType, MapNodeType::Boss) << where;
      int starts = 0, bosses = 0;
      // With 15 rows the middle is row 7 and the last row 14; with 4 rows they are 2 and 3.
      const int middle = size.rows / 2, last = size.rows - 1;
      for (int l = 0; l < map.LayerCount(); ++l) {
        const MapLayer& layer = *layers[static_cast<size_t>(l)];
        if (l > 0 && l <= size.rows) {
          EXPECT_GE(layer.NodeCount(), 1) << where;
          EXPECT_LE(layer.NodeCount(), size.columns) << where;
        }
        // Below any column, so that a first node in column 0 passes the ascending check.
        int previousColumn = -1;
        for (const auto& node : layer.nodes) {
          starts += node->nodeType == MapNodeType::Start;
          bosses += node->nodeType == MapNodeType::Boss;
          EXPECT_NE(node->nodeType, MapNodeType::UnInit) << where;
          EXPECT_EQ(node->LayerIndex(), l) << where;
          EXPECT_EQ(node->Layer(), &layer) << where;
          if (l > 0 && l <= size.rows) {
            EXPECT_GT(node->NodeIndex(), previousColumn) << where << " columns ascend";
          }
          previousColumn = node->NodeIndex();
          const int row = l - 1;
          if (l > 0 && l <= size.rows) {
            // The fixed rows: first fights, then the middle chests, the last lakes; earlier rules win.
            if (row == 0) EXPECT_EQ(node->nodeType, MapNodeType::Fight) << where;
            else if (row == middle) EXPECT_EQ(node->nodeType, MapNodeType::Chest) << where;
            else if (row == last) EXPECT_EQ(node->nodeType, MapNodeType::Lake) << where;
            else EXPECT_NE(node->nodeType, MapNodeType::Chest) << where;
          }
          for (const auto& [type, rule] : AuthoredLikeTable())
            if (node->nodeType == type) {
              EXPECT_GE(node->LayerIndex(), rule.StartLayer) << where;
              // Looking at parents alone covers children as well, because each node of the map
              // gets its turn as the child.
              if (rule.ShouldCheckNear) {
                for (const MapNode* parent : node->ParentNodes()) {
                  EXPECT_NE(parent->nodeType, type) << where;
                }
                EXPECT_FALSE(MapNodeTypeMgr::HasSiblingWithSameType(*node, type)) << where;
              }
            }
          for (const MapNode* next : node->nextNodes()) {
            EXPECT_EQ(next->LayerIndex(), l + 1) << where << " edges lead one layer on";
            // Only edges between two generated rows are held to one column sideways. The start has
            // to reach each node of the first row and the last row has to meet in the boss,
            // however far apart the columns are.
            if (l > 0 && l < size.rows) {
              EXPECT_LE(std::abs(next->NodeIndex() - node->NodeIndex()), 1) << where;
            }
            const auto& parents = next->ParentNodes();
            // Each edge is stored at both ends, and a doubled entry would be as wrong as a missing
            // one.
            EXPECT_EQ(std::count(parents.begin(), parents.end(), node.get()), 1) << where << " mirrored once";
          }
        }
        // No two edges between a generated row and the next cross.
        if (l > 0 && l < size.rows)
          for (const auto& a : layer.nodes)
            for (const auto& b : layer.nodes)
              if (a->NodeIndex() < b->NodeIndex())
                for (const MapNode* an : a->nextNodes())
                  for (const MapNode* bn : b->nextNodes()) {
                    // Equal columns are allowed, since paths may join. From columns 1 and 2, edges
                    // to 2 and 2 pass, while edges to 2 and 1 cross and fail.
                    EXPECT_LE(an->NodeIndex(), bn->NodeIndex()) << where << " crossing edges";
                  }
      }
      EXPECT_EQ(starts, 1) << where;
      EXPECT_EQ(bosses, 1) << where;
      EXPECT_TRUE(map.GetStartNode()->IsVisited()) << where;
      for (const auto& node : layers[1]->nodes) EXPECT_TRUE(node->IsSelectable()) << where;
      CheckReachability(map, where);
      // Ten seeds of each size are built twice. The second build starts with the generator in
      // whatever state the first left it, so equal text shows that the seed alone decides.
      if (seed % 100 == 0) {
        const Map again(size.rows, size.columns, seed, AuthoredLikeTable());
        EXPECT_EQ(Describe(again), Describe(map)) << where << " same size and seed, same map";
      }
      // Stops at the first bad map; otherwise one broken rule could be reported for thousands of
      // maps.
      if (testing::Test::HasFailure()) return;
    }
}

TEST(Map, GenerationDrawsOncePerWalkStepAndOncePerShuffleStep) {
  // 4 rows x 3 columns: 4 walks of 4 steps; the shuffle of the free nodes of rows 1 and 2.
  const Map map(4, 3, 7, RoomTable{});
  // Rows 0, 2 (the middle) and 3 (the last) are fixed; row 1 (layer 2) is shuffled.
  const int free = map.GetLayer(2)->NodeCount();
  engine::Random::InitState(7);
  const uint64_t before = engine::Random::DrawCount();
  const Map again(4, 3, 7, RoomTable{});
  // Shuffling n nodes takes n - 1 draws, and none for a single node. With 3 free nodes the total
  // is 4 * 4 + 2 = 18.
  const int shuffleDraws = free >= 2 ? free - 1 : 0;
  EXPECT_EQ(engine::Random::DrawCount() - before, static_cast<uint64_t>(4 * 4 + shuffleDraws));
}

TEST(Map, SmallSizesFollowTheRowRules) {
  testsupport::LogCapture log;
  RoomTable table;
  // Two stores are wanted from layer 0 on, so only a lack of free nodes can prevent them. The
  // event rule wants none and must not cause a warning.
  table.TryAdd(MapNodeType::Store, Rule{2, 0, true});
  table.TryAdd(MapNodeType::Event, Rule{0, 0, true});
  {
    const Map chain(5, 1, 3, table);
    for (int l = 0; l < chain.LayerCount(); ++l) {
      ASSERT_EQ(chain.GetLayer(l)->NodeCount(), 1);
      if (l + 1 < chain.LayerCount()) {
        EXPECT_EQ(chain.GetLayer(l)->GetNode(0)->nextNodes().size(), 1u);
      }
    }
  }
  // Drops what the chain map logged, so that the counts below belong to the next map alone.
  log.Clear();
  // All three rows are fixed: 0 is first, 3 / 2 = 1 is the middle and 2 is last. No free node
  // remains, so none of the 2 stores is placed, and that is reported in a single line.
  const Map three(3, 4, 11, table);
  for (const auto& node : three.GetLayer(1)->nodes) EXPECT_EQ(node->nodeType, MapNodeType::Fight);
  for (const auto& node : three.GetLayer(2)->nodes) EXPECT_EQ(node->nodeType, MapNodeType::Chest);
  for (const auto& node : three.GetLayer(3)->nodes) EXPECT_EQ(node->nodeType, MapNodeType::Lake);
  EXPECT_EQ(CountLines(log, "无法放置足够的 Store 房间，需要 2 个，只放置了 0 个"), 1);
  EXPECT_EQ(CountLines(log, "无法放置足够的 Event"), 0) << "a count of 0 is met";

  const Map two(2, 4, 11, table);
  // With 2 rows, row 1 is both the middle (2 / 2) and the last, and the chest rule wins over the
  // lakes.
  for (const auto& node : two.GetLayer(2)->nodes) EXPECT_EQ(node->nodeType, MapNodeType::Chest);

  RoomTable late;
  // Layer 99 lies beyond the 11 layers of a map with 9 rows, so the one room wanted has no place
  // even though free nodes exist.
  late.TryAdd(MapNodeType::Fire, Rule{1, 99, false});
  log.Clear();
  const Map deep(9, 4, 11, late);
  for (const auto& layer : deep.GetLayerList())
    for (const auto& node : layer->nodes) EXPECT_NE(node->nodeType, MapNodeType::Fire);
  EXPECT_EQ(CountLines(log, "无法放置足够的 Fire 房间"), 1);
}

TEST(Map, VisitingANodePassesItsSiblingsAndOpensItsNextNodes) {
  const Map map(15, 5, 42, AuthoredLikeTable());
  MapLayer& first = *map.GetLayer(1);
  ASSERT_GE(first.NodeCount(), 1);
  MapNode* chosen = first.GetNode(0);
  int raised = 0;
  chosen->OnValueChange.Add([&] { ++raised; });
  // Visiting goes through the layer, which can then mark the siblings as passed as well as open
  // the next nodes.
  first.Visit(chosen);
  EXPECT_TRUE(chosen->IsVisited());
  // Several flags may change in one visit, so the number of calls is left open and only a missing
  // one fails.
  EXPECT_GE(raised, 1);
  for (const auto& node : first.nodes) {
    if (node.get() == chosen) continue;
    EXPECT_TRUE(node->IsPassed());
    EXPECT_FALSE(node->IsSelectable());
  }
  for (const MapNode* next : chosen->nextNodes()) EXPECT_TRUE(next->IsSelectable());
}

TEST(Map, ASavedMapIsRebuiltWithItsNodeStates) {
  Map map(15, 5, 1234, AuthoredLikeTable());
  // Walk a path to the boss and visit it.
  MapNode* node = map.GetStartNode();
  // Follows the last edge of each node. The boss alone has none, so the loop ends there, with a
  // visited node in each layer.
  while (!node->nextNodes().empty()) {
    MapNode* next = node->nextNodes().back();
    next->Layer()->Visit(next);
    node = next;
  }
  ASSERT_EQ(node->nodeType, MapNodeType::Boss);
  const MapSaveData saved = map.ToSaveData();
  EXPECT_EQ(saved.size.x, 15);
  EXPECT_EQ(saved.size.y, 5);
  EXPECT_EQ(saved.seed, 1234);
  // Moves the shared generator away from the saved seed: the restored map must seed it again by
  // itself.
  engine::Random::InitState(99);  // whatever the generator did since
  // The room table is not part of the save. The same table has to be passed in, or the same seed
  // could give other room types.
  const Map restored(saved, AuthoredLikeTable());
  EXPECT_EQ(Describe(restored), Describe(map));
  EXPECT_TRUE(restored.GetLayerList().back()->GetNode(0)->IsVisited());
  EXPECT_EQ(MapSaveData::FromJson(saved.ToJson()).ToJson(), saved.ToJson());
}

TEST(Map, StatesOfNodesThatDoNotExistAreSkipped) {
  MapSaveData saved = Map(6, 4, 5, RoomTable{}).ToSaveData();
  // None of the three entries names a node of a map with 6 rows and 4 columns: one index is too
  // large in the first two, and both are negative in the third. Restoring must pass over them and
  // still give 6 + 2 = 8 layers.
  saved.nodeStates.push_back({99, 0, true, true, true});
  saved.nodeStates.push_back({2, 99, true, true, true});
  saved.nodeStates.push_back({-1, -1, true, true, true});
  const Map restored(saved, RoomTable{});
  EXPECT_EQ(restored.LayerCount(), 8);
}

}  // namespace
