// The authoring form of a hand-made map: a graph of cell nodes, each with its
// column and kind, joined from their "next" port to the "prev" port of the nodes
// they lead to. Layers are not authored: a node without predecessors is on the
// first layer, every other node one layer after its deepest predecessor. The
// graph is read from a JSON asset and converted into a ManualMapDefinition.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "run/overworld/ManualMapDefinition.h"

namespace Game::Scene::OverWorld {

struct ManualMapCellNode {
  std::string name = "Cell Node";
  int nodeIndex = 0;
  // Inactive nodes are left out of the conversion.
  bool active = true;
  MapNodeType nodeType = MapNodeType::Fight;
  // Where the node sits in the editor.
  glm::vec2 position{0.0f};
  // The "prev" (input) and "next" (output) ports' connections, kept as mirror images.
  std::vector<ManualMapCellNode*> prev;
  std::vector<ManualMapCellNode*> next;
};

class ManualMapGraph {
 public:
  using Adjacency = std::vector<std::vector<int>>;  // by position in the active list

  int maxNodeCountPerLayer = 7;
  // Used only by AutoCreateGridNodes.
  int templateLayerCount = 3;
  float nodeSpacingX = 250.0f;
  float nodeSpacingY = 120.0f;
  std::vector<std::unique_ptr<ManualMapCellNode>> nodes;

  ManualMapCellNode* AddNode(const std::string& name, int nodeIndex, MapNodeType type = MapNodeType::Fight);
  // Joins from's "next" to to's "prev"; nothing when already joined.
  static void Connect(ManualMapCellNode& from, ManualMapCellNode& to);

  // Throws ManualMapError with the reason when the graph describes no valid map.
  ManualMapDefinition ToManualDefinition() const;
  // Replaces the graph with an unconnected grid of active Fight nodes.
  void AutoCreateGridNodes();

  std::vector<const ManualMapCellNode*> GetActiveNodes() const;
  static Adjacency BuildAdjacency(const std::vector<const ManualMapCellNode*>& active);
  // The layer of each active node; throws ManualMapError on a cycle.
  static std::vector<int> ComputeLayerIndexByTopology(const std::vector<const ManualMapCellNode*>& active,
                                                      const Adjacency& adjacency);

  // From a graph asset: its settings and its "nodes", each naming the nodes its
  // "next" port leads to. None when the asset is not an object.
  static std::unique_ptr<ManualMapGraph> Read(const Quillmoor::AssetFile& asset);
  static std::unique_ptr<ManualMapGraph> Load(const std::string& resourcePath);
};

}  // namespace Game::Scene::OverWorld
