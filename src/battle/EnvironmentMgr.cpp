/*
 * Makes the ground first, because the grid's start root is read from its BattleGround marker, and
 * then initialises the grid, which also happens when the template or the marker is missing.
 */
#include "battle/EnvironmentMgr.h"

#include "battle/BattleEnvironmentSO.h"
#include "battle/BattleGround.h"
#include "battle/grid/GridManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace Game::Scene::Battle {

void EnvironmentMgr::InitEnvironment(const BattleEnvironmentSO& so) {
  engine::Transform* start = nullptr;
  BattleGround* marker = nullptr;
  if (!so.groundPrefab.empty()) {
    if (const engine::Template* groundTemplate = engine::Templates::Load(so.groundPrefab)) {
      engine::GameObject* object = engine::Instantiate(*groundTemplate, &transform());
      object->transform().SetLocalPosition(glm::vec3(0.0f));
      ground = object;
      marker = object->GetComponent<BattleGround>();
      if (marker) start = marker->GridStartRoot;
    }
  }
  // Tested after the ground is made, so without a grid manager the ground stands but no cells are
  // built.
  if (!gridManager) {
    engine::Log::Error("[EnvironmentMgr] no grid manager");
    return;
  }
  // The picture lies under the environment's own grid, however many rows it has.
  if (marker) {
    marker->FitToGrid(so.RowCount, so.ColCount, gridManager->gridWidth, gridManager->gridLength);
    marker->PictureFits(so.RowCount, so.ColCount);
  }
  // The start root has to be in place before Init builds the cells.
  if (start) gridManager->SetStartRoot(start);
  gridManager->Init(so);
}

}  // namespace Game::Scene::Battle
