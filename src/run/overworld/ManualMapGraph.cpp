/*
 * Converts an authored graph of cell nodes into a layered map definition, and builds such graphs
 * from JSON or as a blank grid. Conversion filters out inactive nodes, turns the links into lists
 * of positions, derives each node's layer by a topological walk, then writes rows and edges and
 * has the result validated. The steps share one active list, so an index means the same node in
 * the adjacency, the layers and the loops that write the definition.
 */
#include "run/overworld/ManualMapGraph.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "framework/config/AssetReader.h"

namespace Game::Scene::OverWorld {

// The graph owns the node through a unique_ptr, so the returned pointer, and the links other nodes
// hold to it, stay valid when the vector grows.
ManualMapCellNode* ManualMapGraph::AddNode(const std::string& name, int nodeIndex, MapNodeType type) {
  auto node = std::make_unique<ManualMapCellNode>();
  node->name = name;
  node->nodeIndex = nodeIndex;
  node->nodeType = type;
  nodes.push_back(std::move(node));
  return nodes.back().get();
}

// Both ends are updated together, which is why looking in from.next alone is enough to detect an
// existing link.
void ManualMapGraph::Connect(ManualMapCellNode& from, ManualMapCellNode& to) {
  if (std::find(from.next.begin(), from.next.end(), &to) != from.next.end()) return;
  from.next.push_back(&to);
  to.prev.push_back(&from);
}

std::vector<const ManualMapCellNode*> ManualMapGraph::GetActiveNodes() const {
  std::vector<const ManualMapCellNode*> active;
  for (const auto& node : nodes)
    if (node && node->active) active.push_back(node.get());
  return active;
}

// Translates pointers into positions in the active list. A link to a node outside that list is
// dropped, so a node whose only predecessor is inactive counts as having none and lands on layer
// 0.
ManualMapGraph::Adjacency ManualMapGraph::BuildAdjacency(const std::vector<const ManualMapCellNode*>& active) {
  std::map<const ManualMapCellNode*, int> position;
  for (size_t i = 0; i < active.size(); ++i) position[active[i]] = static_cast<int>(i);
  Adjacency adjacency(active.size());
  for (size_t i = 0; i < active.size(); ++i)
    for (const ManualMapCellNode* next : active[i]->next) {
      auto found = position.find(next);
      // The second test drops a node's link to itself, which would otherwise count as a cycle.
      if (found == position.end() || found->second == static_cast<int>(i)) continue;
      auto& list = adjacency[i];
      // Each successor is listed once, so the incoming counts derived from these lists match the
      // decrements made later.
      if (std::find(list.begin(), list.end(), found->second) == list.end()) list.push_back(found->second);
    }
  return adjacency;
}

// Kahn's algorithm: a node is queued once its last predecessor has been processed, so its depth is
// final by the time it is taken out. Expects a non-empty list, since an empty one would be
// reported as a graph without a start.
std::vector<int> ManualMapGraph::ComputeLayerIndexByTopology(const std::vector<const ManualMapCellNode*>& active,
                                                             const Adjacency& adjacency) {
  std::vector<int> incoming(active.size(), 0);
  for (const auto& successors : adjacency)
    for (int next : successors) ++incoming[static_cast<size_t>(next)];
  std::vector<int> layer(active.size(), 0);
  std::deque<int> queue;
  for (size_t i = 0; i < active.size(); ++i)
    if (incoming[i] == 0) queue.push_back(static_cast<int>(i));
  if (queue.empty()) throw ManualMapError("图中没有起点（所有节点都有入边），可能存在环。");
  size_t processed = 0;
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    ++processed;
    for (int next : adjacency[static_cast<size_t>(node)]) {
      int& depth = layer[static_cast<size_t>(next)];
      // The deepest predecessor wins. With A->B, B->C and A->C, C first gets 1 from A and then 2
      // from B.
      depth = std::max(depth, layer[static_cast<size_t>(node)] + 1);
      if (--incoming[static_cast<size_t>(next)] == 0) queue.push_back(next);
    }
  }
  // Nodes on a cycle, and those reachable only through one, never drop to zero incoming links and
  // so are never counted.
  if (processed != active.size()) throw ManualMapError("图中存在环，无法自动计算层级。");
  return layer;
}

// Checks run from cheap to derived: width, active nodes, columns, then layers and edges. Any
// failure throws, so no partly filled definition is returned.
ManualMapDefinition ManualMapGraph::ToManualDefinition() const {
  if (maxNodeCountPerLayer < 1) throw ManualMapError("maxNodeCountPerLayer 非法");
  const auto active = GetActiveNodes();
  if (active.empty()) throw ManualMapError("没有启用的节点（active=true）。");
  for (const ManualMapCellNode* node : active)
    if (node->nodeIndex < 0 || node->nodeIndex >= maxNodeCountPerLayer)
      throw ManualMapError("节点 nodeIndex=" + std::to_string(node->nodeIndex) + " 越界（0.." +
                           std::to_string(maxNodeCountPerLayer - 1) + "）。");
  const Adjacency adjacency = BuildAdjacency(active);
  const std::vector<int> layer = ComputeLayerIndexByTopology(active, adjacency);

  ManualMapDefinition definition;
  // Layers count from 0, so a deepest layer of 2 gives 3 rows. No row is empty, because a node on
  // layer n has a predecessor on layer n - 1.
  definition.maxLayerCount = *std::max_element(layer.begin(), layer.end()) + 1;
  definition.maxNodeCountPerLayer = maxNodeCountPerLayer;
  definition.layers->resize(static_cast<size_t>(definition.maxLayerCount));
  for (size_t i = 0; i < active.size(); ++i)
    (*definition.layers)[static_cast<size_t>(layer[i])].nodes->push_back({active[i]->nodeIndex, active[i]->nodeType});
  // Edges are identified by layer and columns rather than by node, so the set keeps equal triples
  // from being written twice.
  std::set<std::tuple<int, int, int>> added;
  for (size_t i = 0; i < active.size(); ++i)
    for (int next : adjacency[i]) {
      const auto& to = active[static_cast<size_t>(next)];
      const int fromLayer = layer[i];
      const int toLayer = layer[static_cast<size_t>(next)];
      // A successor is always at least one layer deeper, so this catches links that skip layers.
      // In the A, B, C example above, A->C spans 0 to 2 and is rejected.
      if (toLayer - fromLayer != 1)
        throw ManualMapError("检测到跨层连接：" + active[i]->name + "(L" + std::to_string(fromLayer) + ") -> " +
                             to->name + "(L" + std::to_string(toLayer) + ")。请确保图是按层前进的 DAG。");
      if (added.insert({fromLayer, active[i]->nodeIndex, to->nodeIndex}).second)
        definition.edges->push_back({fromLayer, active[i]->nodeIndex, to->nodeIndex});
    }
  std::string error;
  if (!definition.Validate(error)) throw ManualMapError("手动地图配置无效：" + error);
  return definition;
}

// Clearing destroys the old nodes, so pointers to them must not be kept. The defaults give 3 x 7 =
// 21 nodes, and the one at i = 1, j = 2 sits at (250, 240). The grid's layer shows only in the
// position; real layers follow from the links added later.
void ManualMapGraph::AutoCreateGridNodes() {
  nodes.clear();
  for (int i = 0; i < std::max(templateLayerCount, 1); ++i)
    for (int j = 0; j < std::max(maxNodeCountPerLayer, 1); ++j) {
      ManualMapCellNode* node = AddNode("Cell Node", j);
      node->position = {nodeSpacingX * static_cast<float>(i), nodeSpacingY * static_cast<float>(j)};
    }
}

std::unique_ptr<ManualMapGraph> ManualMapGraph::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("ManualMapGraph", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto graph = std::make_unique<ManualMapGraph>();
  reader.Read("maxNodeCountPerLayer", graph->maxNodeCountPerLayer);
  reader.Read("templateLayerCount", graph->templateLayerCount);
  reader.Read("nodeSpacingX", graph->nodeSpacingX);
  reader.Read("nodeSpacingY", graph->nodeSpacingY);
  // Holds each node's link names at the same index as the node itself. Links are resolved after
  // all nodes exist, so a node can name one that appears later in the asset.
  std::vector<std::vector<std::string>> nextNames;
  reader.ForEachObject("nodes", [&](Quillmoor::AssetReader& item) {
    ManualMapCellNode* node = graph->AddNode("Cell Node", 0);
    item.Read("name", node->name);
    item.Read("nodeIndex", node->nodeIndex);
    item.Read("active", node->active);
    item.ReadEnum("nodeType", node->nodeType);
    if (const auto* json = item.Take("position"); json && json->is_array() && json->size() == 2 &&
                                                  (*json)[0].is_number() && (*json)[1].is_number())
      node->position = {(*json)[0].get<float>(), (*json)[1].get<float>()};
    nextNames.emplace_back();
    item.Read("next", nextNames.back());
  });
  // Links are resolved by name. On a duplicate the first node keeps the name, and later ones stay
  // in the graph but cannot be linked to.
  std::map<std::string, ManualMapCellNode*> byName;
  for (const auto& node : graph->nodes)
    if (!byName.emplace(node->name, node.get()).second)
      reader.ReportError("nodes", "two nodes are named \"" + node->name + "\"");
  for (size_t i = 0; i < nextNames.size(); ++i)
    for (const std::string& name : nextNames[i]) {
      auto found = byName.find(name);
      if (found == byName.end()) reader.ReportError("nodes[" + std::to_string(i) + "].next", "no node named \"" + name + "\"");
      else Connect(*graph->nodes[i], *found->second);
    }
  reader.ReportUnknownKeys();
  return graph;
}

std::unique_ptr<ManualMapGraph> ManualMapGraph::Load(const std::string& resourcePath) {
  auto asset = Quillmoor::LoadAssetFile("ManualMapGraph", resourcePath);
  return asset ? Read(*asset) : nullptr;
}

}  // namespace Game::Scene::OverWorld
