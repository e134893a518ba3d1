#include "game/RewardSceneTemplates.h"

#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/dressing/Button3D.h"
#include "game/SceneDressing.h"
#include "run/scenes/TablePointer.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/chest/SceneChest.h"
#include "ui/kit/UIKit.h"

namespace game::RewardSceneTemplates {

using engine::GameObject;
namespace dressing = SceneDressing;

namespace {

// The row of offered cards stands across the middle of the table; a taken card
// is held up close to the eye before it goes into the deck.
const glm::vec3 kRowCentre{-0.4f, 0.9f, 0.3f};
const glm::vec3 kShowPlace{0.0f, 2.2f, -1.6f};
constexpr float kCardGap = 1.45f;
const glm::vec3 kRefreshPlace{3.0f, 0.55f, -0.4f};
const glm::vec3 kRefreshTipPlace{3.0f, 0.15f, -0.4f};
const glm::vec2 kContinueAnchor{0.88f, 0.1f};

GameObject* Place(GameObject& parent, const std::string& name, const glm::vec3& at) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetPosition(at);
  object->transform().SetRotation(dressing::FacingEye(at));
  return object;
}

}  // namespace

void BuildCardOption(GameObject& root) {
  using Game::Scene::SceneCardOption;
  auto* scene = root.AddComponent<SceneCardOption>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.30f, 0.32f, 0.55f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "选择卡牌");
  scene->vCamera = dressing::AddEye(root);

  GameObject* row = GameObject::Create("CardOptionDisplayer", &root.transform());
  auto* displayer = row->AddComponent<Game::Scene::CardOptionDisplayer>();
  displayer->DisplayGap = kCardGap;
  displayer->DisplayCenter = Place(*row, "DisplayCenter", kRowCentre);
  displayer->ShowPos = Place(*row, "ShowPos", kShowPlace);
  scene->displayer = displayer;

  scene->RefreshButton = dressing::AddTableButton(root, "刷新", kRefreshPlace, engine::Color(0.55f, 0.35f, 0.20f, 1));
  engine::TextRenderer* tip = dressing::AddTableText(root, SceneCardOption::FreeRefreshTip, kRefreshTipPlace, 36);
  scene->RefreshTipText = tip;

  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder);
  engine::Ref<SceneCardOption> live(scene);
  dressing::AddScreenButton(*canvas, "继续", kContinueAnchor, [live] {
    if (live) live->Continue();
  });
}

void BuildChest(GameObject& root) {
  using Game::Scene::SceneChest;
  auto* scene = root.AddComponent<SceneChest>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.50f, 0.45f, 0.15f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "宝箱");
  scene->VCamera = dressing::AddEye(root);

  // The chest: a box with a lid, clicked to open.
  GameObject* gift = GameObject::Create("Gift", &root.transform());
  gift->transform().SetPosition(glm::vec3(0.0f, 0.5f, 0.2f));
  auto* collider = gift->AddComponent<engine::BoxCollider>();
  collider->size = glm::vec3(1.6f, 1.0f, 1.1f);
  Game::Scene::TablePointer::MakePointable(*gift);
  auto addBlock = [&](const char* name, const glm::vec3& at, const glm::vec3& size, const engine::Color& colour) {
    GameObject* block = GameObject::Create(name, &gift->transform());
    block->transform().SetLocalPosition(at);
    block->transform().SetLocalScale(size);
    auto* renderer = block->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Box();
    renderer->SetMaterial(engine::Material::Create("Lit"));
    renderer->material()->SetColor(colour);
  };
  addBlock("Body", glm::vec3(0.0f, -0.1f, 0.0f), glm::vec3(1.5f, 0.8f, 1.0f), engine::Color(0.45f, 0.26f, 0.12f, 1));
  addBlock("Lid", glm::vec3(0.0f, 0.38f, 0.0f), glm::vec3(1.56f, 0.2f, 1.06f), engine::Color(0.55f, 0.33f, 0.15f, 1));
  addBlock("Lock", glm::vec3(0.0f, 0.2f, -0.52f), glm::vec3(0.22f, 0.26f, 0.06f), engine::Color(0.9f, 0.75f, 0.2f, 1));
  gift->AddComponent<Game::Scene::ChestGift>()->scene = scene;
  scene->GiftRoot = gift;

  dressing::AddTableText(root, "点击宝箱打开", glm::vec3(0.0f, 1.35f, 0.2f), 40);
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder);
  engine::Ref<SceneChest> live(scene);
  dressing::AddScreenButton(*canvas, "离开", glm::vec2(0.88f, 0.1f), [live] {
    if (live) live->Exit();
  });
}

}  // namespace game::RewardSceneTemplates
