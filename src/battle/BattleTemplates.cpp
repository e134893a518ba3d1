#include "battle/BattleTemplates.h"

#include <functional>

#include "battle/BattleGround.h"
#include "battle/CardClickReceiver.h"
#include "battle/SunManager.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Game::Scene::Battle {

namespace {

constexpr const char* kCardTemplate = "Card";
constexpr const char* kSunTokenPicture = "Textures/CardBadge/SunCost";

// A ground is a picture laid flat under the lawn, fitted to a 5 x 5 grid until
// its environment names the grid: its drawing when the assets have one, else a flat tint.
void BuildGround(engine::GameObject& root, const engine::Color& color, const char* picture) {
  auto* ground = root.AddComponent<BattleGround>();
  engine::GameObject* slab = engine::GameObject::Create("Slab", &root.transform());
  slab->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  auto* surface = slab->AddComponent<engine::MeshRenderer>();
  surface->mesh = engine::Mesh::Quad();
  surface->SetMaterial(engine::Material::Create("Lit"));
  if (engine::Resources::Exists(picture)) {
    surface->material()->SetMainTexture(engine::Texture::Load(picture));
  } else {
    surface->material()->SetColor(color);
  }
  ground->Surface = &slab->transform();
  ground->GridStartRoot = &engine::GameObject::Create("GridStartRoot", &root.transform())->transform();
  ground->FitToGrid(5, 5, 1.0f, 1.0f);
}

void AddBattleParts(engine::GameObject& root) {
  if (root.GetComponent<CardClickReceiver>()) return;  // wrapped twice
  root.SetLayer(engine::LayerMask::Define("Card"));
  auto* driver = root.GetComponent<Game::Cards::CardDriver>();
  // The card's face looks along the root's up, its top along the root's forward,
  // so a card set on a cell with no rotation lies face up, readable from the player.
  engine::GameObject* tilt = engine::GameObject::Create("Tilt", &root.transform());
  tilt->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  if (driver && driver->ViewTransform()) driver->ViewTransform()->SetParent(&tilt->transform(), false);
  root.AddComponent<engine::BoxCollider>()->size = glm::vec3(1.1f, 0.02f, 1.5f);
  root.AddComponent<CardClickReceiver>()->driver = driver;
}

}  // namespace

void BattleTemplates::Register() {
  // The sun token that flies from where sun came to the counter: the sun badge, drawn over the board.
  engine::Templates::Register(SunManager::SunTokenTemplate, [](engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Create(engine::Texture::Load(kSunTokenPicture), 160.0f);
    sprite->sortingOrder = 50;
  });
  engine::Templates::Register("Ground/Lawn", [](engine::GameObject& root) {
    BuildGround(root, engine::Color(0.30f, 0.52f, 0.24f, 1.0f), "Textures/Ground/Lawn");
  });
  engine::Templates::Register("Ground/Pool", [](engine::GameObject& root) {
    BuildGround(root, engine::Color(0.22f, 0.45f, 0.55f, 1.0f), "Textures/Ground/Pool");
  });
  engine::Templates::Register("Ground/Night", [](engine::GameObject& root) {
    BuildGround(root, engine::Color(0.15f, 0.30f, 0.24f, 1.0f), "Textures/Ground/Night");
  });
  const engine::Template* card = engine::Templates::TryLoad(kCardTemplate);
  if (!card) return;
  std::function<void(engine::GameObject&)> inner = card->build;
  engine::Templates::Register(kCardTemplate, [inner](engine::GameObject& root) {
    if (inner) inner(root);
    AddBattleParts(root);
  });
}

}  // namespace Game::Scene::Battle
