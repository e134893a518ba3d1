/*
 * Reads hand-authored maps from JSON and checks that they can be played through. The readers keep
 * a null list absent instead of turning it into an empty one, so that Validate can tell the two
 * apart and name the place. Validate stops at the first problem and describes it in its error
 * text. Loading an asset only logs that text as a warning and still returns the object, so getting
 * one back does not mean its definition is valid.
 */
#include "run/overworld/ManualMapDefinition.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "framework/config/AssetReader.h"

namespace Game::Scene::OverWorld {

namespace {

// The text with {0}, {1}, ... replaced by the values in order.
std::string Fill(std::string text, std::initializer_list<std::string> values) {
  int index = 0;
  for (const std::string& value : values) {
    const std::string mark = "{" + std::to_string(index++) + "}";
    // Continues behind the inserted value, so a value that contains the mark itself is not
    // replaced again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

std::string S(int value) { return std::to_string(value); }

using Cell = std::pair<int, int>;  // row, column

}  // namespace

// The checks build on each other: counts first, then rows and nodes, then edges, then the links of
// each node, and last reachability. Later steps dereference the lists and index the rows without
// testing them, so the order has to stay. On success the error text is cleared.
bool ManualMapDefinition::Validate(std::string& error) const {
  auto fail = [&error](std::string text) {
    error = std::move(text);
    return false;
  };
  if (maxLayerCount < 1) return fail("maxLayerCount 至少为 1");
  if (maxNodeCountPerLayer < 1) return fail("maxNodeCountPerLayer 至少为 1");
  const int rowCount = layers ? static_cast<int>(layers->size()) : 0;
  // An absent list counts as zero rows. Past this point there is at least one row, since
  // maxLayerCount is at least 1, and the search below can use row 0.
  if (!layers || rowCount != maxLayerCount)
    return fail(Fill("layers 条数须等于 maxLayerCount（当前 layers={0}, maxLayerCount={1}）", {S(rowCount), S(maxLayerCount)}));

  std::set<Cell> cells;
  for (int i = 0; i < rowCount; ++i) {
    const ManualMapLayerRow& row = (*layers)[static_cast<size_t>(i)];
    if (!row.nodes) return fail(Fill("layers[{0}] 为空", {S(i)}));
    for (const ManualMapNodeEntry& entry : *row.nodes) {
      // With a width of 7 the columns 0 to 6 are allowed.
      if (entry.nodeIndex < 0 || entry.nodeIndex >= maxNodeCountPerLayer)
        return fail(Fill("layers[{0}] 存在非法 nodeIndex={1}（须在 0..{2}）",
                         {S(i), S(entry.nodeIndex), S(maxNodeCountPerLayer - 1)}));
      if (entry.nodeType == MapNodeType::Boss || entry.nodeType == MapNodeType::Start)
        return fail(Fill("layers[{0}] 不应使用节点类型 {1}（起点与 Boss 由系统自动生成）",
                         {S(i), Quillmoor::EnumToString(entry.nodeType)}));
      // The insert fails when the row already has a node in that column. The finished set is what
      // edge ends are looked up in.
      if (!cells.insert({i, entry.nodeIndex}).second) return fail(Fill("layers[{0}] 列 {1} 重复", {S(i), S(entry.nodeIndex)}));
    }
  }
  for (int i = 0; i < rowCount; ++i)
    if ((*layers)[static_cast<size_t>(i)].nodes->empty()) return fail(Fill("layers[{0}] 至少需要一个节点", {S(i)}));

  if (!edges) return fail("edges 不能为 null");
  std::set<Cell> hasIncoming;
  std::set<Cell> hasOutgoing;
  std::multimap<Cell, Cell> next;
  for (const ManualMapEdge& edge : *edges) {
    // Edges may start anywhere but in the last row: with 5 layers, 0 to 3. With a single layer the
    // upper bound is -1, so any edge is refused.
    if (edge.fromLayerIndex < 0 || edge.fromLayerIndex > maxLayerCount - 2)
      return fail(Fill("边 fromLayerIndex={0} 非法（须在 0..{1}）", {S(edge.fromLayerIndex), S(maxLayerCount - 2)}));
    const Cell from{edge.fromLayerIndex, edge.fromNodeIndex};
    // An edge names no target row; it always leads to the next one, so rows cannot be skipped.
    const Cell to{edge.fromLayerIndex + 1, edge.toNodeIndex};
    if (!cells.count(from))
      return fail(Fill("边引用不存在的源节点 layer={0} col={1}", {S(edge.fromLayerIndex), S(edge.fromNodeIndex)}));
    if (!cells.count(to))
      return fail(Fill("边引用不存在目标节点 layer={0} col={1}", {S(edge.fromLayerIndex + 1), S(edge.toNodeIndex)}));
    hasOutgoing.insert(from);
    hasIncoming.insert(to);
    next.emplace(from, to);
  }
  if (maxLayerCount >= 2 && edges->empty()) return fail("多层地图至少需要一条层间边（edges）");

  const int lastRow = rowCount - 1;
  for (int i = 0; i < rowCount; ++i)
    for (const ManualMapNodeEntry& entry : *(*layers)[static_cast<size_t>(i)].nodes) {
      // A node needs a way in unless it is in the first row, and a way out unless it is in the
      // last. A map of a single row therefore needs no edges at all.
      const Cell cell{i, entry.nodeIndex};
      if (i > 0 && !hasIncoming.count(cell))
        return fail(Fill("节点 layer={0} col={1} 没有来自上一层的入边", {S(i), S(entry.nodeIndex)}));
      if (i == 0 && lastRow > 0 && !hasOutgoing.count(cell))
        return fail(Fill("首层节点 col={0} 没有连向下一层的出边", {S(entry.nodeIndex)}));
      // A node before the last row without a way on would leave the player stuck there.
      if (i > 0 && i < lastRow && !hasOutgoing.count(cell))
        return fail(Fill("节点 layer={0} col={1} 没有连向下一层的出边", {S(i), S(entry.nodeIndex)}));
    }

  // Breadth-first search from all nodes of the first row at once. Inserting into reached doubles
  // as the visited test, so a cell joins the queue once even when several edges lead to it.
  std::set<Cell> reached;
  std::deque<Cell> queue;
  for (const ManualMapNodeEntry& entry : *(*layers)[0].nodes) {
    reached.insert({0, entry.nodeIndex});
    queue.push_back({0, entry.nodeIndex});
  }
  while (!queue.empty()) {
    const Cell cell = queue.front();
    queue.pop_front();
    auto [begin, end] = next.equal_range(cell);
    for (auto it = begin; it != end; ++it)
      if (reached.insert(it->second).second) queue.push_back(it->second);
  }
  for (int i = 0; i < rowCount; ++i)
    for (const ManualMapNodeEntry& entry : *(*layers)[static_cast<size_t>(i)].nodes)
      if (!reached.count({i, entry.nodeIndex}))
        return fail(Fill("节点 layer={0} col={1} 从首层不可达", {S(i), S(entry.nodeIndex)}));
  error.clear();
  return true;
}

// Builds a straight map with one fight per row, all in the same column. For 3 layers and width 5
// the default column is 2, giving nodes at column 2 in rows 0 to 2 and the edges 0 to 1 and 1 to
// 2. A negative centerCol asks for that default.
ManualMapDefinition ManualMapDefinition::CreateLinearExample(int middleLayers, int width, int centerCol) {
  ManualMapDefinition definition;
  definition.maxLayerCount = middleLayers;
  definition.maxNodeCountPerLayer = width;
  if (centerCol < 0) centerCol = width / 2;
  for (int i = 0; i < middleLayers; ++i) {
    definition.layers->push_back(ManualMapLayerRow{std::vector<ManualMapNodeEntry>{{centerCol, MapNodeType::Fight}}});
    if (i + 1 < middleLayers) definition.edges->push_back({i, centerCol, centerCol});
  }
  return definition;
}

namespace {

using Json = Quillmoor::AssetReader::Json;

// A list under the key: a null stays absent (for Validate to name), and so does
// a null item's own list; items that are neither objects nor null are reported.
template <class Item>
void ReadList(Quillmoor::AssetReader& reader, const char* key, std::optional<std::vector<Item>>& list,
              const std::function<Item(Quillmoor::AssetReader*)>& readItem) {
  const Json* json = reader.Take(key);
  // A missing key leaves the list as the definition's default has it, unlike a null, which removes
  // it.
  if (!json) return;
  if (json->is_null()) {
    list.reset();
    return;
  }
  if (!json->is_array()) {
    reader.ReportError(key, "must be a list");
    return;
  }
  // Starts from an empty list, so authored items replace the defaults and are not appended to
  // them.
  list.emplace();
  for (size_t i = 0; i < json->size(); ++i) {
    const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
    const Json& item = (*json)[i];
    if (item.is_null()) {
      // A null item still takes its place, so the rows after it keep their indexes and Validate
      // names the right one.
      list->push_back(readItem(nullptr));
      continue;
    }
    Quillmoor::AssetReader child = reader.Child(where, item);
    if (!child.IsObject()) {
      reader.ReportError(where, "must be an object");
      continue;
    }
    list->push_back(readItem(&child));
    // Has to follow readItem, which takes the known keys; before it, they would count as unknown
    // too.
    child.ReportUnknownKeys();
  }
}

ManualMapNodeEntry ReadEntry(Quillmoor::AssetReader* reader) {
  ManualMapNodeEntry entry;
  if (!reader) return entry;
  reader->Read("nodeIndex", entry.nodeIndex);
  reader->ReadEnum("nodeType", entry.nodeType);
  return entry;
}

// A null row loses its node list altogether, which Validate reports as a missing row and not as a
// row without nodes.
ManualMapLayerRow ReadRow(Quillmoor::AssetReader* reader) {
  ManualMapLayerRow row;
  if (!reader) {
    row.nodes.reset();
    return row;
  }
  ReadList<ManualMapNodeEntry>(*reader, "nodes", row.nodes, ReadEntry);
  return row;
}

ManualMapEdge ReadEdge(Quillmoor::AssetReader* reader) {
  ManualMapEdge edge;
  if (!reader) return edge;
  reader->Read("fromLayerIndex", edge.fromLayerIndex);
  reader->Read("fromNodeIndex", edge.fromNodeIndex);
  reader->Read("toNodeIndex", edge.toNodeIndex);
  return edge;
}

}  // namespace

ManualMapDefinition ManualMapDefinition::Read(Quillmoor::AssetReader& reader) {
  ManualMapDefinition definition;
  reader.Read("maxLayerCount", definition.maxLayerCount);
  reader.Read("maxNodeCountPerLayer", definition.maxNodeCountPerLayer);
  ReadList<ManualMapLayerRow>(reader, "layers", definition.layers, ReadRow);
  ReadList<ManualMapEdge>(reader, "edges", definition.edges, ReadEdge);
  return definition;
}

// Null only when the asset's root is not an object. A missing or malformed definition keeps the
// default one, which is validated like any other.
std::shared_ptr<ManualMapDefinitionSO> ManualMapDefinitionSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("ManualMapDefinitionSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto so = std::make_shared<ManualMapDefinitionSO>();
  so->name = asset.name;
  if (const Json* body = reader.Take("definition")) {
    Quillmoor::AssetReader child = reader.Child("definition", *body);
    if (child.IsObject()) {
      so->definition = ManualMapDefinition::Read(child);
      child.ReportUnknownKeys();
    } else {
      reader.ReportError("definition", "must be an object");
    }
  }
  reader.ReportUnknownKeys();
  std::string error;
  if (!so->definition.Validate(error)) engine::Log::Warning("[ManualMapDefinitionSO] " + so->name + ": " + error);
  return so;
}

// Null when the asset cannot be loaded or its root is not an object.
std::shared_ptr<ManualMapDefinitionSO> ManualMapDefinitionSO::Load(const std::string& resourcePath) {
  auto asset = Quillmoor::LoadAssetFile("ManualMapDefinitionSO", resourcePath);
  return asset ? Read(*asset) : nullptr;
}

}  // namespace Game::Scene::OverWorld
