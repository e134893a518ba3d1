/*
 * Registers the templates of the in-game scenes under paths made from their scene types and, when
 * a scene is built, gathers the registered ones into a scene switcher. Both halves get their paths
 * from the same function, so a type finds its template without a second table. The battle is the
 * exception, with a path of its own on both sides. Registration has to come first, since the
 * switcher looks the templates up once, as it is made.
 */
#include "game/InGameScenes.h"

#include <functional>

#include "battle/BattleTableLayout.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/scene/TransitionAnimator.h"
#include "game/BattleSceneBuilder.h"
#include "game/OverWorldTemplates.h"
#include "game/RewardSceneTemplates.h"
#include "game/SceneDressing.h"
#include "game/StoreSceneTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/UIKit.h"
#include "run/scenes/SceneSwitcher.h"

namespace game {
namespace {

using engine::GameObject;
using Game::Scene::SceneType;

// Where the ground turn pivots: under the middle of the table, so a turn rolls
// the old ground away over the table's edge and the new one up into its place.
const glm::vec3 kGroundPivot{0.0f, -2.5f, 0.5f};

struct SceneRow {
  SceneType type;
  std::function<void(GameObject&)> build;
};

}  // namespace

std::string InGameSceneTemplatePath(int sceneType) {
  return std::string("Scenes/") + Quillmoor::EnumToString(static_cast<SceneType>(sceneType));
}

void RegisterInGameSceneTemplates() {
  using namespace Game::Scene;
  // A type with no row here, and no line of its own below, gets no template and so no entry in the
  // switcher.
  const SceneRow rows[] = {
      {SceneType::CardOption, RewardSceneTemplates::BuildCardOption},
      {SceneType::Store, StoreSceneTemplates::BuildStore},
      {SceneType::Fire, RewardSceneTemplates::BuildFire},
      {SceneType::CardCopy, RewardSceneTemplates::BuildCopy},
      {SceneType::Chest, RewardSceneTemplates::BuildChest},
      {SceneType::Merge, RewardSceneTemplates::BuildMerge},
      {SceneType::Lake, RewardSceneTemplates::BuildLake},
      {SceneType::Start, RewardSceneTemplates::BuildStart},
  };
  // Registers the smaller templates that BuildScene looks up by path when the map is built.
  OverWorldTemplates::Register();
  engine::Templates::Register(InGameSceneTemplatePath(static_cast<int>(SceneType::OverWorld)), OverWorldTemplates::BuildScene);
  for (const SceneRow& row : rows) engine::Templates::Register(InGameSceneTemplatePath(static_cast<int>(row.type)), row.build);
  engine::Templates::Register(BattleSceneBuilder::BattleTemplate, BattleSceneBuilder::BuildBattle);
}

Game::Scene::SceneSwitcher* AddSceneSwitcher() {
  GameObject* object = GameObject::Create("SceneSwitcher");
  auto* switcher = object->AddComponent<Game::Scene::SceneSwitcher>();
  // Start is taken as the last scene type: a type numbered above it would be passed over.
  for (int type = 0; type <= static_cast<int>(SceneType::Start); ++type) {
    const std::string path = static_cast<SceneType>(type) == SceneType::Battle ? BattleSceneBuilder::BattleTemplate
                                                                              : InGameSceneTemplatePath(type);
    // A type without a template gets no entry at all, rather than a null one.
    if (const engine::Template* found = engine::Templates::TryLoad(path)) switcher->objects[static_cast<SceneType>(type)] = found;
  }
  GameObject* pivot = GameObject::Create("GroundSwitchRoot", &object->transform());
  pivot->transform().SetPosition(kGroundPivot);
  switcher->groundSwitchRoot = pivot;

  // Farther back and higher than the player's eye, so both grounds are in view while they turn.
  const glm::vec3 eye = Game::Scene::Battle::BattleTableLayout::Eye * 1.6f;
  GameObject* watcher = GameObject::Create("SwitchObservationCamera", &object->transform());
  watcher->transform().SetPosition(eye);
  // Aims at a point 1.5 above the ground pivot (-1.0 against -2.5), straight over it at the same x
  // and z.
  watcher->transform().SetRotation(Game::Scene::Battle::BattleTableLayout::LookFrom(eye, glm::vec3(0.0f, -1.0f, 0.5f)));
  auto* camera = watcher->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  switcher->switchObservationCamera = camera;
  return switcher;
}

}  // namespace game
