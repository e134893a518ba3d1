/*
 * Creates one object per map node, drops the objects into place in a staggered wave, and draws the
 * connecting lines from a coroutine. The entity list serves clearing and highlighting, while the
 * node and entity pairs let the line drawing find the object at the far end of an edge. Objects
 * point into a map owned elsewhere, so clearing and destruction both unbind them.
 */
#include "run/overworld/MapRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LookRandom.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "run/overworld/Map.h"
#include "run/overworld/MapManager.h"
#include "run/overworld/MapNodeEntity.h"

namespace Game::Scene::OverWorld {

namespace {
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}

namespace {
// Uses the given origin while it exists and the view's own position otherwise.
glm::vec3 Origin(const engine::Ref<engine::GameObject>& origin, const engine::Transform& fallback) {
  return origin ? origin->transform().position() : fallback.position();
}
}  // namespace

// Gives the layer's x without the random offset: with an origin at 1 and a gap of 2, layer 3 lies
// at 7.
float MapRenderer::LayerX(int layerPosition) const {
  return Origin(GenerateOrigin, transform()).x + XGap * static_cast<float>(layerPosition);
}

void MapRenderer::GenerateNodeEntitys(Map& map) {
  if (!Entity) return;
  const glm::vec3 origin = Origin(GenerateOrigin, transform());
  const auto& layers = map.GetLayerList();
  for (size_t l = 0; l < layers.size(); ++l) {
    const auto& nodes = layers[l]->nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
      MapNode* node = nodes[i].get();
      engine::GameObject* object = engine::Instantiate(*Entity, &transform());
      auto* entity = object ? object->GetComponent<MapNodeEntity>() : nullptr;
      if (!entity) {
        // An instance without the node component is of no use to the map and is removed at once.
        if (object) engine::Destroy(object);
        continue;
      }
      entity->SetMapNode(node);
      if (const MapNodeRenderConfig* look = nodeRenderSettingDic.Find(node->nodeType)) {
        entity->SetIcon(look->icon);
        entity->SetName(look->ShouldShowName ? look->NodeName : std::string());
      }
      const float dx = engine::LookRandom::Range(-RandomOffsetStrengthX, RandomOffsetStrengthX);
      const float dz = engine::LookRandom::Range(-RandomOffsetStrengthY, RandomOffsetStrengthY);
      // Centres the columns on the origin: with at most 5 nodes the centre is 2, so indices 0 to 4
      // lie from -2 to +2 gaps. The stored node index is used rather than i, so empty columns keep
      // their space.
      const float centre = (static_cast<float>(map.MaxNodeCountPerLayer()) - 1.0f) * 0.5f;
      const glm::vec3 target(origin.x + XGap * static_cast<float>(l) + dx, origin.y,
                             origin.z + YGap * (static_cast<float>(node->NodeIndex()) - centre) + dz);
      // The wave runs along layers and nodes: layer 3, node 2 waits 0.15 + 0.10 = 0.25 seconds
      // before the small random extra.
      StartCoroutine(EnterAnimation(entity, target, 0.05f * static_cast<float>(l) + 0.05f * static_cast<float>(i)));
      if (node->IsSelectable()) MaxCameraX = std::max(MaxCameraX, target.x);
      mapNodeDic.emplace_back(node, entity);
      entitys.emplace_back(entity);
    }
  }
  // Started after the loops, when the objects that edges lead to are already listed.
  StartCoroutine(ConnectLines());
}

// The arguments are taken by value because the coroutine goes on after the loop that started it
// has ended.
engine::Routine MapRenderer::EnterAnimation(engine::Ref<MapNodeEntity> entity, glm::vec3 target, float delay) {
  // Out of sight above its place until its turn comes.
  const float wait = delay + engine::LookRandom::Range(0.0f, 0.1f);
  if (entity) {
    entity->transform().SetPosition(target + kUp);
    if (entity->_view) entity->_view->SetActive(false);
  }
  co_await engine::WaitSeconds{wait};
  // The nodes may have been cleared during the wait.
  if (!entity) co_return;
  entity->transform().SetPosition(target + kUp);
  if (entity->_view) entity->_view->SetActive(true);
  engine::tween::MoveTo(entity->transform(), target, engine::LookRandom::Range(0.8f, 1.0f))
      ->SetEase(engine::tween::Ease::OutBounce);
}

engine::Routine MapRenderer::ConnectLines() {
  co_await engine::WaitSeconds{0.1f};
  // By position, looked up again after every wait: the view may be cleared (and
  // its map replaced) while the lines are drawn.
  for (size_t k = 0; k < mapNodeDic.size(); ++k) {
    for (size_t j = 0; k < mapNodeDic.size() && j < mapNodeDic[k].first->nextNodes().size(); ++j) {
      MapNode* next = mapNodeDic[k].first->nextNodes()[j];
      auto found = std::find_if(mapNodeDic.begin(), mapNodeDic.end(), [next](const auto& pair) { return pair.first == next; });
      // A next node has no entry when its object could not be created; that edge is left out.
      if (found == mapNodeDic.end() || !found->second || !mapNodeDic[k].second) continue;
      // Nodes may still be falling at this point; the entity's LateUpdate redraws the line as its
      // ends move.
      mapNodeDic[k].second->Connect(*found->second, LineColor);
      co_await engine::WaitSeconds{0.01f};
    }
  }
}

void MapRenderer::RemoveAllNodes() {
  for (auto& entity : entitys) {
    if (!entity) continue;
    // Unbound explicitly, without relying on when the destruction takes effect, because the caller
    // may free the map right after this returns.
    entity->Unbind();
    engine::Destroy(entity->gameObject());
  }
  entitys.clear();
  mapNodeDic.clear();
}

void MapRenderer::HighLightMapNode(MapNodeType type) {
  for (auto& entity : entitys) {
    if (!entity) continue;
    const MapNode* node = entity->GetMapNode();
    // Objects that do not match are reset in the same pass, so choosing a new kind clears the
    // previous highlight.
    if (node && node->nodeType == type && !node->IsVisited() && !node->IsPassed()) entity->HighLight(IconHighLightColor);
    else entity->CancleHighLight();
  }
}

void MapRenderer::OnDestroy() {
  // The map outlives this view: no node may keep calling into destroyed objects.
  for (auto& entity : entitys)
    if (entity) entity->Unbind();
  // The manager may already hold another view, which must not be cleared by this one's end.
  if (auto* manager = Game::Rogue::MapManager::Instance())
    if (manager->GetMapRenderer() == this) manager->SetMapRenderer(nullptr);
}

}  // namespace Game::Scene::OverWorld
