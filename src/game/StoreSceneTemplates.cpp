/*
 * Assembles the store scene in one pass: ground, title and eye first, then the table with its
 * slots, then the two screen buttons. The scene builder makes no offers itself; it hands the store
 * renderer three templates and three lists of slots, and each template's build function puts
 * together one card, relic or formula offer. Those functions share a single routine for the
 * collider, the view and the price. The buttons reach their components through references that are
 * tested at each click.
 */
#include "game/StoreSceneTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SceneDressing.h"
#include "run/scenes/TablePointer.h"
#include "run/scenes/store/SceneStore.h"
#include "run/scenes/store/StoreButtonForCardDelete.h"
#include "run/scenes/store/StoreItem.h"
#include "run/scenes/store/StoreRenderer.h"
#include "ui/kit/UIKit.h"

namespace game::StoreSceneTemplates {

using engine::GameObject;
namespace dressing = SceneDressing;
namespace store = Game::Scene::Store;

namespace {

// Creatures on the far row, skills on the near one, the items right of the creatures.
constexpr float kCardY = 1.3f;
constexpr float kFarRowZ = 1.5f;
constexpr float kNearRowZ = -0.4f;
// Neighbouring centres are 1.3 apart and a scaled card is 1.08 * 0.85 = 0.918 wide, which leaves a
// gap of about 0.38. Raising kCardScale or the width in kOfferSize eats into that gap.
constexpr float kCardXs[] = {-3.4f, -2.1f, -0.8f};
constexpr float kItemXs[] = {0.9f, 2.2f, 3.5f};
constexpr float kFormulaXs[] = {0.9f, 2.2f};
constexpr float kCardScale = 0.85f;
// Sizes before scaling: the card and formula builders scale their root, so this collider comes to
// about 0.92 by 1.26 in the world, while relic offers set no scale.
const glm::vec3 kOfferSize{1.08f, 1.48f, 0.06f};
const glm::vec3 kItemSize{1.0f, 1.2f, 0.06f};
constexpr float kPriceDrop = 0.8f;
constexpr const char* kStoreMusic = "Music/Store";

engine::TextRenderer* AddLabel(GameObject& parent, const std::string& name, const glm::vec3& local, int fontSize) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetLocalPosition(local);
  auto* text = object->AddComponent<engine::TextRenderer>();
  text->fontSize = fontSize;
  // At this density a font size of 44 comes to about 0.29 units, before any scale of the parent.
  text->pixelsPerUnit = 150.0f;
  return text;
}

// The parts every offer has: a collider on the table pointer's layer, the view
// that rises under the pointer and the price under it.
template <class Offer>
Offer* AddOffer(GameObject& root, const glm::vec3& size, float priceDrop) {
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->size = size;
  Game::Scene::TablePointer::MakePointable(root);
  auto* offer = root.AddComponent<Offer>();
  // The view is a child of its own while the collider stays on the root, so moving the view does
  // not move the area the pointer hits. With the collider on the view, an offer that rises could
  // slip out from under the pointer and flicker.
  GameObject* view = GameObject::Create("View", &root.transform());
  offer->viewRoot = view;
  offer->PriceText = AddLabel(root, "Price", glm::vec3(0.0f, -priceDrop, -0.02f), 44);
  offer->PriceText->color = store::StoreRenderer::AffordableColor;
  return offer;
}

void BuildCardOffer(GameObject& root) {
  root.transform().SetLocalScale(glm::vec3(kCardScale));
  // The drop is divided by the scale because the label is a child of the scaled root: 0.8 / 0.85 +
  // 0.1 is about 1.04 locally, or 0.885 in the world. The card's lower edge is at 0.74 locally, so
  // the price sits about 0.3 below it.
  AddOffer<store::StoreItemCard>(root, kOfferSize, kPriceDrop / kCardScale + 0.1f);
}

void BuildFormulaOffer(GameObject& root) {
  root.transform().SetLocalScale(glm::vec3(kCardScale));
  AddOffer<store::StoreItemFormula>(root, kOfferSize, kPriceDrop / kCardScale + 0.1f);
}

GameObject* AddQuad(GameObject& parent, const std::string& name, const glm::vec3& local, const glm::vec2& size,
                    const engine::Color& colour) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetLocalPosition(local);
  object->transform().SetLocalScale(glm::vec3(size.x, size.y, 1.0f));
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = engine::Mesh::Quad();
  renderer->SetMaterial(engine::Material::Create("Lit"));
  renderer->material()->SetColor(colour);
  return object;
}

void BuildRelicOffer(GameObject& root) {
  auto* offer = AddOffer<store::StoreItemRelic>(root, kItemSize, 0.9f);
  GameObject& view = *offer->viewRoot;
  // The layers are 0.01 apart along z, the smaller value being nearer the viewer: outline 0.02,
  // back 0.01, art 0, name -0.01. Equal depths would make them fight. The outline is 0.08 larger
  // than the back each way, so a rim of 0.04 shows on every side.
  offer->OutlineGameObject = AddQuad(view, "Outline", glm::vec3(0.0f, 0.0f, 0.02f), {1.08f, 1.28f},
                                     engine::Color(0.95f, 0.85f, 0.35f, 1));
  offer->OutlineGameObject->SetActive(false);
  AddQuad(view, "Back", glm::vec3(0.0f, 0.0f, 0.01f), {1.0f, 1.2f}, engine::Color(0.22f, 0.17f, 0.12f, 1));
  GameObject* art = GameObject::Create("Art", &view.transform());
  art->transform().SetLocalPosition(glm::vec3(0.0f, 0.12f, 0.0f));
  art->transform().SetLocalScale(glm::vec3(0.75f));
  offer->art = art->AddComponent<engine::SpriteRenderer>();
  offer->relicText = AddLabel(view, "Name", glm::vec3(0.0f, -0.45f, -0.01f), 30);
  offer->relicText->color = engine::Color(1.0f, 0.95f, 0.8f, 1);
}

// The point is given in world space, not relative to the parent, so it must be set after the
// parent is known.
store::StoreItemSlot* AddSlot(GameObject& parent, const std::string& name, const glm::vec3& at) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetPosition(at);
  return object->AddComponent<store::StoreItemSlot>();
}

// The renderer is given the addresses of these three templates, so they live at namespace scope
// and outlast the call that builds the scene.
const engine::Template kCardOffer{"Store/StoreCard", "StoreCard", &BuildCardOffer};
const engine::Template kRelicOffer{"Store/StoreItem", "StoreItem", &BuildRelicOffer};
const engine::Template kFormulaOffer{"Store/StoreMergeFormula", "StoreMergeFormula", &BuildFormulaOffer};

void AddRemovalButton(GameObject& root, engine::ui::Canvas& canvas) {
  GameObject* holder = GameObject::Create("CardDelete", &canvas.transform());
  auto* rect = engine::ui::EnsureRect(holder);
  // Equal minimum and maximum anchors pin the holder to one point, so the size delta below is its
  // whole size. The way out is anchored at 0.88, the mirror image of 0.12, at the same height.
  rect->SetAnchors({0.12f, 0.1f}, {0.12f, 0.1f});
  rect->SetSizeDelta({240.0f, 150.0f});
  auto* remover = holder->AddComponent<store::StoreButtonForCardDelete>();
  engine::ui::Button* button = Game::UI::Kit::MakeButton(holder->transform(), "删除卡牌", {});
  // The listener keeps a checked reference instead of the raw pointer, so a click that comes after
  // the component is gone does nothing.
  engine::Ref<store::StoreButtonForCardDelete> live(remover);
  button->onClick.AddListener([live] {
    if (live) live->StartDelete();
  });
  if (auto* buttonRect = engine::ui::EnsureRect(button->gameObject())) {
    buttonRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    buttonRect->SetAnchoredPosition({0.0f, 40.0f});
  }
  engine::ui::Text* price = Game::UI::Kit::MakeLine(holder->transform(), "$75", 34.0f);
  if (auto* priceRect = engine::ui::EnsureRect(price->gameObject())) {
    priceRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    priceRect->SetSizeDelta({240.0f, 48.0f});
    priceRect->SetAnchoredPosition({0.0f, -20.0f});
  }
  remover->priceText = price;
  // Read from the finished line, so the remover knows the colour the price had before anything
  // recoloured it.
  remover->defaultPriceColor = price->color();
  (void)root;
}

}  // namespace

void BuildStore(GameObject& root) {
  auto* scene = root.AddComponent<store::SceneStore>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.55f, 0.42f, 0.20f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "商店", -2.0f);
  scene->vCamera = dressing::AddEye(root);
  // The check needs the file extension but the loader takes the bare path. Without the file the
  // scene's Music is left as it was.
  if (engine::Resources::Exists(std::string(kStoreMusic) + ".wav")) scene->Music = engine::AudioClip::Load(kStoreMusic);

  GameObject* table = GameObject::Create("StoreRenderer", &root.transform());
  auto* renderer = table->AddComponent<store::StoreRenderer>();
  renderer->StoreCardPrefab = &kCardOffer;
  renderer->StoreItemPrefab = &kRelicOffer;
  renderer->StoreMergeFormulaPrefab = &kFormulaOffer;
  // The far row is filled first, so card slots 0 to 2 are the creature row and 3 to 5 the skill
  // row. Swapping the loops would mix the two rows in the list.
  for (float z : {kFarRowZ, kNearRowZ})
    for (float x : kCardXs) renderer->CardAlternativePos.emplace_back(AddSlot(*table, "CardSlot", {x, kCardY, z}));
  for (float x : kItemXs) renderer->RelicAlternativePos.emplace_back(AddSlot(*table, "ItemSlot", {x, kCardY, kFarRowZ}));
  for (float x : kFormulaXs)
    renderer->FormulaAlternativePos.emplace_back(AddSlot(*table, "FormulaSlot", {x, kCardY, kNearRowZ}));
  scene->_renderer = renderer;

  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder);
  AddRemovalButton(root, *canvas);
  engine::Ref<store::SceneStore> live(scene);
  dressing::AddScreenButton(*canvas, "离开", glm::vec2(0.88f, 0.1f), [live] {
    if (live) live->Exit();
  });
}

}  // namespace game::StoreSceneTemplates
