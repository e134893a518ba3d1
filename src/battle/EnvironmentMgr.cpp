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
  if (!so.groundPrefab.empty()) {
    if (const engine::Template* groundTemplate = engine::Templates::Load(so.groundPrefab)) {
      engine::GameObject* object = engine::Instantiate(*groundTemplate, &transform());
      object->transform().SetLocalPosition(glm::vec3(0.0f));
      ground = object;
      if (auto* marker = object->GetComponent<BattleGround>()) start = marker->GridStartRoot;
    }
  }
  if (!gridManager) {
    engine::Log::Error("[EnvironmentMgr] no grid manager");
    return;
  }
  if (start) gridManager->SetStartRoot(start);
  gridManager->Init(so);
}

}  // namespace Game::Scene::Battle
