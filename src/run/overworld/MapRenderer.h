// The overworld map's view: one node object per map node, laid out layer by
// layer along x and column by column along z around the origin with a little
// jitter, dropped in one after another and then joined by lines. It tints the
// open nodes of one kind for the legend and steps the pointer handling each
// frame. The map itself is changed only by the node objects' clicks.
#pragma once
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"
#include "framework/config/OrderedDictionary.h"
#include "run/overworld/IMapRenderer.h"
#include "run/overworld/MapNodeInteractor.h"
#include "run/overworld/MapNodeRenderConfig.h"
#include "run/overworld/MapNodeType.h"

namespace engine {
struct Template;
}

namespace Game::Scene::OverWorld {

class MapNode;
class MapNodeEntity;

class MapRenderer : public engine::Behaviour, public IMapRenderer {
 public:
  static constexpr float NoCameraX = -2147483648.0f;

  engine::Ref<engine::GameObject> GenerateOrigin;
  const engine::Template* Entity = nullptr;
  float XGap = 0.1f;
  float YGap = 0.1f;
  float RandomOffsetStrengthX = 0.01f;
  float RandomOffsetStrengthY = 0.01f;
  std::vector<engine::Ref<MapNodeEntity>> entitys;
  MapNodeInteractor _interactor;
  float MaxCameraX = NoCameraX;
  std::vector<std::pair<MapNode*, engine::Ref<MapNodeEntity>>> mapNodeDic;
  Quillmoor::OrderedDictionary<MapNodeType, MapNodeRenderConfig> nodeRenderSettingDic;
  engine::Color IconHighLightColor{1.0f, 0.85f, 0.25f, 1.0f};
  engine::Color LineColor{0.95f, 0.9f, 0.75f, 0.9f};

  void GenerateNodeEntitys(Map& map) override;
  void RemoveAllNodes() override;
  void HighLightMapNode(MapNodeType type);
  float GetCameraPosX() const { return MaxCameraX; }
  // The x the layout gives a layer, before jitter.
  float LayerX(int layerPosition) const;

  void Update() override { _interactor.Tick(); }
  void OnDestroy() override;

 private:
  engine::Routine EnterAnimation(engine::Ref<MapNodeEntity> entity, glm::vec3 target, float delay);
  engine::Routine ConnectLines();
};

}  // namespace Game::Scene::OverWorld
