// A map described by hand: the middle layers with their nodes (column and kind)
// and the edges between consecutive layers; the start and boss layers are added
// when the map is built. Layer indices here count the middle layers from 0; in
// the built map middle layer i has LayerIndex i + 1. Read from a plain JSON
// asset (ManualMapDefinitionSO), or converted from a graph of cell nodes
// (ManualMapGraph).
#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "run/overworld/MapNodeType.h"

namespace Quillmoor {
struct AssetFile;
class AssetReader;
}

namespace Game::Scene::OverWorld {

// A hand-made map that cannot be built or converted, with the reason.
class ManualMapError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct ManualMapNodeEntry {
  int nodeIndex = 0;
  MapNodeType nodeType = MapNodeType::Fight;
};

struct ManualMapLayerRow {
  // An absent list (a null in the asset) is reported by Validate.
  std::optional<std::vector<ManualMapNodeEntry>> nodes = std::vector<ManualMapNodeEntry>{};
};

struct ManualMapEdge {
  // The edge leads from this middle layer to the next one.
  int fromLayerIndex = 0;
  int fromNodeIndex = 0;
  int toNodeIndex = 0;
  bool operator==(const ManualMapEdge&) const = default;
};

struct ManualMapDefinition {
  // Middle layers, start and boss not counted; must equal the number of rows.
  int maxLayerCount = 3;
  // Columns run from 0 to this value - 1.
  int maxNodeCountPerLayer = 7;
  // Absent lists (nulls in the asset) are reported by Validate.
  std::optional<std::vector<ManualMapLayerRow>> layers = std::vector<ManualMapLayerRow>{};
  std::optional<std::vector<ManualMapEdge>> edges = std::vector<ManualMapEdge>{};

  // True when valid; else false with the first error's text.
  bool Validate(std::string& error) const;
  // One Fight node per row at centerCol (width / 2 when negative), each linked to the next.
  static ManualMapDefinition CreateLinearExample(int middleLayers, int width, int centerCol = -1);
  // The definition's keys from an asset object; unread keys are the caller's to report.
  static ManualMapDefinition Read(Quillmoor::AssetReader& reader);
};

// The authored asset of one hand-made map ("ManualMap/<name>.json").
struct ManualMapDefinitionSO {
  static constexpr const char* LoadPath = "ManualMap";
  std::string name;
  ManualMapDefinition definition;

  // None when the asset is not an object; an invalid definition is read and
  // reported as "[ManualMapDefinitionSO] <name>: <error>".
  static std::shared_ptr<ManualMapDefinitionSO> Read(const Quillmoor::AssetFile& asset);
  static std::shared_ptr<ManualMapDefinitionSO> Load(const std::string& resourcePath);
};

}  // namespace Game::Scene::OverWorld
