/*
 * Assembles the reward, card-work, campfire and run-start scenes on a root object it is handed.
 * Each builder adds its scene component first, then the table pointer, the ground and a camera,
 * and goes on to create props whose pointers it stores in the scene's fields. Helpers in the
 * unnamed namespaces make the shared parts, such as the card picker, the slot and the leave
 * button. Clicks travel back through callbacks that hold a Ref to the scene, so the scene
 * component has to exist before its buttons are made.
 */
#include "game/RewardSceneTemplates.h"

#include <cmath>

#include "effects/desk/DeskProps.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/dressing/Button3D.h"
#include "game/SceneDressing.h"
#include "run/scenes/TablePointer.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/chest/SceneChest.h"
#include "run/scenes/copy/SceneCopy.h"
#include "run/scenes/merge/SceneMerge.h"
#include "run/scenes/lake/SceneFire.h"
#include "run/scenes/lake/UpgradeOptionUI.h"
#include "run/scenes/upgrade/SceneUpgrade.h"
#include "run/scenes/upgrade/SleepPanel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/picker/CardSlot.h"
#include "run/scenes/SceneStart.h"
#include "cards/view/CardTemplates.h"
#include "engine/Templates.h"
#include "ui/kit/UIKit.h"

namespace game::RewardSceneTemplates {

using engine::GameObject;
namespace dressing = SceneDressing;

namespace {

// The row of offered cards stands across the middle of the table; a taken card
// is held up close to the eye before it goes into the deck.
const glm::vec3 kRowCentre{-0.6f, 0.78f, -1.0f};
const glm::vec3 kShowPlace{0.0f, 1.5f, -2.6f};
constexpr float kCardGap = 1.45f;
// A table button is 1.3 wide, so here it spans x 2.25 to 3.55; the row centred at -0.6 rather than
// 0 leaves room for it.
const glm::vec3 kRefreshPlace{2.9f, 0.45f, -1.0f};
const glm::vec3 kRefreshTipPlace{2.9f, 0.95f, -1.0f};
const glm::vec2 kContinueAnchor{0.88f, 0.1f};
// The card choice after a battle is back on the road: the map's tune, which
// then plays on without a break when the map comes back.
constexpr const char* kChoiceMusic = "Music/Map";
// The campfire has no music field of its own: a trigger on the scene plays the
// fire's tune each time the scene is built, and the map's tune comes back with the map.
constexpr const char* kFireMusic = "Music/Campfire";

// The offered cards stand upright, facing the player.
GameObject* Place(GameObject& parent, const std::string& name, const glm::vec3& at) {
  // Parented first, then placed with SetPosition and not SetLocalPosition, so `at` means a place
  // in the scene and not an offset from the parent.
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetPosition(at);
  return object;
}

// The row of a three-card choice, centred on `centre`.
Game::Scene::CardOptionDisplayer* AddOptionRow(GameObject& root, const glm::vec3& centre) {
  GameObject* row = GameObject::Create("CardOptionDisplayer", &root.transform());
  auto* displayer = row->AddComponent<Game::Scene::CardOptionDisplayer>();
  displayer->DisplayGap = kCardGap;
  displayer->DisplayCenter = Place(*row, "DisplayCenter", centre);
  displayer->ShowPos = Place(*row, "ShowPos", kShowPlace);
  return displayer;
}

// The picker's grid lies on the table left of the middle, tilted a little
// towards the eye; its spacing is in its own units, scaled up here.
const glm::vec3 kPickerCentre{-1.3f, 0.7f, 0.9f};
constexpr float kPickerScale = 8.5f;
constexpr float kPickerTilt = -20.0f;
const glm::vec3 kSlotSize{1.2f, 0.02f, 1.62f};

// `pages`: with buttons to turn the pages; without, the scene turns them itself.
Game::Scene::CardDisplayer* AddPicker(GameObject& root, const glm::vec3& centre = kPickerCentre, bool pages = true) {
  // Scale and tilt are set on the picker's own object. The tip and the page buttons go under the
  // root instead, or they would be enlarged 8.5 times and tilted with it.
  GameObject* object = GameObject::Create("CardDisplayer", &root.transform());
  object->transform().SetPosition(centre);
  object->transform().SetLocalEulerAngles(glm::vec3(kPickerTilt, 0.0f, 0.0f));
  object->transform().SetLocalScale(glm::vec3(kPickerScale));
  auto* picker = object->AddComponent<Game::Scene::CardDisplayer>();
  picker->cardTemplate = engine::Templates::TryLoad(Game::Cards::CardTemplates::DisplayCardPath);
  // Cancels the picker's own scale: 0.95 / 8.5 is about 0.112, which under a parent scaled by 8.5
  // comes out at 0.95 again.
  picker->CardScale = 0.95f / kPickerScale;
  picker->tipText = dressing::AddTableText(root, "", centre + glm::vec3(0.0f, 0.5f, 1.9f), 44);
  if (!pages) return picker;
  const engine::Color page(0.35f, 0.30f, 0.25f, 1);
  // Fixed places, 2.6 to either side of the default centre at x -1.3. They do not follow `centre`,
  // unlike the tip, which is placed relative to it.
  picker->prePageButton = dressing::AddTableButton(root, "上一页", glm::vec3(-3.9f, 0.4f, -1.2f), page);
  picker->nextPageButton = dressing::AddTableButton(root, "下一页", glm::vec3(1.3f, 0.4f, -1.2f), page);
  return picker;
}

// A slot lying on the table: its outline glows while it is the one chosen.
Game::Scene::CardSlot* AddSlot(GameObject& root, const std::string& name, const glm::vec3& at) {
  // The parts are stacked by height so that no two surfaces coincide: with the slot at y 0.08 the
  // outline is at 0.07, the bed at 0.075 and the resting place at 0.10, all above the ground slab
  // at 0.02.
  GameObject* object = GameObject::Create(name, &root.transform());
  object->transform().SetPosition(at);
  auto* slot = object->AddComponent<Game::Scene::CardSlot>();
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = kSlotSize;
  Game::Scene::TablePointer::MakePointable(*object);
  GameObject* outline = GameObject::Create("Outline", &object->transform());
  outline->transform().SetLocalPosition(glm::vec3(0.0f, -0.01f, 0.0f));
  outline->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  // A quad spans x and y; after the quarter turn its y runs along the table, so the slot's depth
  // goes into the y scale.
  outline->transform().SetLocalScale(glm::vec3(kSlotSize.x, kSlotSize.z, 1.0f));
  auto* renderer = outline->AddComponent<engine::MeshRenderer>();
  renderer->mesh = engine::Mesh::Quad();
  renderer->SetMaterial(engine::Material::Create("Lit"));
  renderer->material()->SetColor(engine::Color(0.15f, 0.15f, 0.18f, 1));
  renderer->material()->SetColor(Game::Scene::CardSlot::EmissionProperty, engine::Color(0, 0, 0, 1));
  slot->outLineRenderer = renderer;
  // The bed covers all but the rim of the outline, so only the rim lights up.
  GameObject* bed = GameObject::Create("Bed", &object->transform());
  bed->transform().SetLocalPosition(glm::vec3(0.0f, -0.005f, 0.0f));
  bed->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  // 0.08 less each way gives 1.12 by 1.54, which leaves a rim of 0.04 on each side.
  bed->transform().SetLocalScale(glm::vec3(kSlotSize.x - 0.08f, kSlotSize.z - 0.08f, 1.0f));
  auto* bedRenderer = bed->AddComponent<engine::MeshRenderer>();
  bedRenderer->mesh = engine::Mesh::Quad();
  bedRenderer->SetMaterial(engine::Material::Create("Lit"));
  bedRenderer->material()->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  GameObject* rest = GameObject::Create("DisplayPos", &object->transform());
  rest->transform().SetLocalPosition(glm::vec3(0.0f, 0.02f, 0.0f));
  slot->displayPos = rest;
  return slot;
}

// Works for a scene type that has a Leave method; the lake, copy and merge scenes use it. The
// button gets its own canvas under the root, and its object is returned for the scene's
// leaveButton field. It is handed over hidden, so it has to be activated before the player can go.
template <class Scene>
GameObject* AddLeaveButton(GameObject& root, Scene& scene) {
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder);
  engine::Ref<Scene> live(&scene);
  // The callback is stored in the button, so it holds a Ref and tests it; with an empty one the
  // click does nothing.
  engine::ui::Button* button = dressing::AddScreenButton(*canvas, "离开", glm::vec2(0.88f, 0.1f), [live] {
    if (live) live->Leave();
  });
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

// One skill option of the lake: its icon on the left, its text beside it, the whole a button.
void BuildUpgradeOption(GameObject& root) {
  auto* rect = engine::ui::EnsureRect(&root);
  rect->SetSizeDelta({760.0f, 150.0f});
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.22f, 0.28f, 0.36f, 1.0f));
  auto* element = root.AddComponent<Game::Scene::UpgradeOptionElement>();
  element->button = root.AddComponent<engine::ui::Button>();
  GameObject* icon = GameObject::Create("Icon", &root.transform());
  auto* iconRect = engine::ui::EnsureRect(icon);
  iconRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  iconRect->SetSizeDelta({110.0f, 110.0f});
  // With a centred pivot the icon, 110 wide, covers 20 to 130 from the left edge; the text starts
  // at 150, so 20 stay free between them.
  iconRect->SetAnchoredPosition({75.0f, 0.0f});
  element->image = icon->AddComponent<engine::ui::Image>();
  // Icon and text let clicks through, so the image on the root takes them and the whole option
  // acts as one button.
  element->image->raycastTarget = false;
  GameObject* label = GameObject::Create("Text", &root.transform());
  auto* labelRect = engine::ui::EnsureRect(label);
  labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labelRect->SetOffsetMin({150.0f, 10.0f});
  labelRect->SetOffsetMax({-20.0f, -10.0f});
  element->text = label->AddComponent<engine::ui::Text>();
  element->text->fontSize = 34.0f;
  element->text->alignment = engine::ui::TextAnchor::MiddleLeft;
  element->text->raycastTarget = false;
}

}  // namespace

// Puts the lake together around SceneFire: the picker on the left, the slot on the right with the
// confirm button in front of it. The option window and the leave button both start hidden.
void BuildLake(GameObject& root) {
  using Game::Scene::SceneFire;
  auto* scene = root.AddComponent<SceneFire>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.15f, 0.30f, 0.50f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "湖");
  scene->VCamera = dressing::AddEye(root);
  scene->displayer = AddPicker(root);
  scene->slot = AddSlot(root, "Slot", glm::vec3(3.0f, 0.08f, 0.9f));
  Button3D* confirm = dressing::AddTableButton(root, "赋予", glm::vec3(3.0f, 0.4f, -1.2f), engine::Color(0.2f, 0.35f, 0.55f, 1));
  engine::Ref<SceneFire> live(scene);
  confirm->OnClick.Add([live] {
    if (live) live->Confirm();
  });

  // Static because the panel keeps the address of this template after the function has returned; a
  // plain local would be gone by the time an option is built from it.
  static const engine::Template option{"UpgradeOptionElement", "UpgradeOptionElement", &BuildUpgradeOption};
  // One above the canvas of the leave button, so the window covers that button where they overlap.
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder + 1);
  // Below the run's heads-up display, which stays over every scene.
  engine::ui::RectTransform* window = Game::UI::Kit::MakeWindow(canvas->transform(), "选择一个印记", {860.0f, 640.0f});
  window->SetAnchors({0.5f, 0.42f}, {0.5f, 0.42f});
  // The component sits on the canvas object and not on the window, so it stays active while the
  // window below it is switched off.
  auto* panel = canvas->gameObject()->AddComponent<Game::Scene::UpgradeOptionUI>();
  panel->ElementPrefab = &option;
  panel->panel = window->gameObject();
  panel->elementParent = Game::UI::Kit::WindowContent(*window)->gameObject();
  window->gameObject()->SetActive(false);
  scene->optionUI = panel;
  scene->leaveButton = AddLeaveButton(root, *scene);
}

// The same table as the lake's, with picker, slot and confirm button at the same places, but
// without an option window, so the leave button's canvas is the one it needs.
void BuildCopy(GameObject& root) {
  using Game::Scene::SceneCopy;
  auto* scene = root.AddComponent<SceneCopy>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.35f, 0.25f, 0.45f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "复制卡牌");
  scene->VCamera = dressing::AddEye(root);
  scene->displayer = AddPicker(root);
  scene->slot = AddSlot(root, "Slot", glm::vec3(3.0f, 0.08f, 0.9f));
  Button3D* confirm = dressing::AddTableButton(root, "复制", glm::vec3(3.0f, 0.4f, -1.2f), engine::Color(0.25f, 0.45f, 0.3f, 1));
  engine::Ref<SceneCopy> live(scene);
  confirm->OnClick.Add([live] {
    if (live) live->Confirm();
  });
  scene->leaveButton = AddLeaveButton(root, *scene);
}

// Takes two cards and has a place for one result: the slots lie side by side at the back, the
// result stands before them, and the confirm button is nearest the player.
void BuildMerge(GameObject& root) {
  using Game::Scene::SceneMerge;
  auto* scene = root.AddComponent<SceneMerge>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.20f, 0.40f, 0.45f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "融合卡牌");
  scene->VCamera = dressing::AddEye(root);
  scene->displayer = AddPicker(root);
  scene->slotA = AddSlot(root, "SlotA", glm::vec3(2.25f, 0.08f, 1.4f));
  scene->slotB = AddSlot(root, "SlotB", glm::vec3(3.75f, 0.08f, 1.4f));
  const glm::vec3 result{3.0f, 0.9f, -0.3f};
  GameObject* resultPlace = GameObject::Create("SlotResult", &root.transform());
  resultPlace->transform().SetPosition(result);
  resultPlace->transform().SetRotation(dressing::FacingEye(result));
  resultPlace->transform().SetLocalScale(glm::vec3(0.8f));
  scene->slotResult = resultPlace;
  Button3D* confirm = dressing::AddTableButton(root, "融合", glm::vec3(3.0f, 0.4f, -1.6f), engine::Color(0.25f, 0.45f, 0.3f, 1));
  engine::Ref<SceneMerge> live(scene);
  confirm->OnClick.Add([live] {
    if (live) live->Confirm();
  });
  scene->leaveButton = AddLeaveButton(root, *scene);
}

// Lays out the card choice: the offered row, the refresh button with its tip 0.5 above it, and a
// continue button that, unlike the shared leave button, is visible from the start.
void BuildCardOption(GameObject& root) {
  using Game::Scene::SceneCardOption;
  auto* scene = root.AddComponent<SceneCardOption>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.30f, 0.32f, 0.55f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "选择卡牌");
  scene->vCamera = dressing::AddEye(root);
  // Exists is asked for the file name with its ending, Load for the path without it. If the file
  // is not there, Music is left unset here and the scene is built all the same.
  if (engine::Resources::Exists(std::string(kChoiceMusic) + ".wav")) scene->Music = engine::AudioClip::Load(kChoiceMusic);

  scene->displayer = AddOptionRow(root, kRowCentre);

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
  // One collider stands for the whole chest, since the blocks get none of their own, and it has to
  // enclose them: the lid reaches up to 0.48 of its 0.5, and the lock comes forward to 0.55,
  // exactly its front face.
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
  // The lid runs from 0.28 to 0.48 and the body ends at 0.3, so they overlap by 0.02 and no slit
  // shows between them.
  addBlock("Lid", glm::vec3(0.0f, 0.38f, 0.0f), glm::vec3(1.56f, 0.2f, 1.06f), engine::Color(0.55f, 0.33f, 0.15f, 1));
  addBlock("Lock", glm::vec3(0.0f, 0.2f, -0.52f), glm::vec3(0.22f, 0.26f, 0.06f), engine::Color(0.9f, 0.75f, 0.2f, 1));
  gift->AddComponent<Game::Scene::ChestGift>()->scene = scene;
  scene->GiftRoot = gift;

  dressing::AddTableText(root, "点击宝箱打开", glm::vec3(0.0f, 1.35f, 0.2f), 40);
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder);
  engine::Ref<SceneChest> live(scene);
  // The way out is Exit here and the button is visible at once, so the shared leave button, hidden
  // and tied to Leave, does not fit.
  dressing::AddScreenButton(*canvas, "离开", glm::vec2(0.88f, 0.1f), [live] {
    if (live) live->Exit();
  });
}

namespace {

// The fire in the middle of the table: crossed logs under a glowing flame.
void AddCampfire(GameObject& root, const glm::vec3& at) {
  GameObject* fire = GameObject::Create("Campfire", &root.transform());
  fire->transform().SetPosition(at);
  auto part = [fire](const std::string& name, const glm::vec3& local, const glm::vec3& size, float yaw,
                     const engine::Color& colour, const engine::Color& glow) {
    GameObject* object = GameObject::Create(name, &fire->transform());
    object->transform().SetLocalPosition(local);
    object->transform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    object->transform().SetLocalScale(size);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Box();
    renderer->SetMaterial(engine::Material::Create("Lit"));
    renderer->material()->SetColor(colour);
    renderer->material()->SetColor("_Emission", glow);
  };
  const engine::Color wood(0.35f, 0.22f, 0.12f, 1);
  const engine::Color dark(0, 0, 0, 1);
  part("LogA", {0.0f, 0.1f, 0.0f}, {1.4f, 0.18f, 0.18f}, 35.0f, wood, dark);
  part("LogB", {0.0f, 0.1f, 0.0f}, {1.4f, 0.18f, 0.18f}, -35.0f, wood, dark);
  part("Flame", {0.0f, 0.45f, 0.0f}, {0.45f, 0.6f, 0.45f}, 45.0f, engine::Color(1.0f, 0.55f, 0.1f, 1),
       engine::Color(0.9f, 0.4f, 0.05f, 1));
  // The core reaches from 0.55 to 0.95 and the flame ends at 0.75, so half of the core is hidden
  // and the rest forms a brighter tip.
  part("FlameCore", {0.0f, 0.75f, 0.0f}, {0.22f, 0.4f, 0.22f}, 20.0f, engine::Color(1.0f, 0.85f, 0.3f, 1),
       engine::Color(1.0f, 0.75f, 0.2f, 1));
}

// The black screen of the night with its line in the middle.
Game::Scene::Upgrade::SleepPanel* AddSleepPanel(GameObject& root) {
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder + 2);
  GameObject* object = GameObject::Create("SleepPanel", &canvas->transform());
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  auto* black = object->AddComponent<engine::ui::Image>();
  black->SetColor(engine::Color(0, 0, 0, 1));
  black->raycastTarget = false;
  auto* group = object->AddComponent<engine::ui::CanvasGroup>();
  // The panel starts active but fully transparent, so it must not catch clicks either: with
  // raycasts left on, it would lie unseen over the service buttons and swallow their clicks.
  group->SetAlpha(0.0f);
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* panel = object->AddComponent<Game::Scene::Upgrade::SleepPanel>();
  panel->canvasGroup = group;
  panel->text = Game::UI::Kit::MakeLine(object->transform(), "", 40.0f, 1100.0f);
  return panel;
}

}  // namespace

// Has two halves. The services panel is there from the start; the parts for choosing a card to
// upgrade hang under UpgradeSystem, which is built complete and then switched off. The scene holds
// both, through canvasGroup and upgradeSystem, so it can change between them without building them
// anew.
void BuildFire(GameObject& root) {
  using Game::Scene::Upgrade::SceneUpgrade;
  auto* scene = root.AddComponent<SceneUpgrade>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.30f, 0.18f, 0.12f, 1));
  scene->ground = ground;
  dressing::AddTitle(*ground, "篝火");
  scene->VCamera = dressing::AddEye(root);
  if (engine::Resources::Exists(std::string(kFireMusic) + ".wav"))
    root.AddComponent<Game::Desk::MusicTrigger>()->musicClip = engine::AudioClip::Load(kFireMusic);
  // Back on the right, clear of the card picker, so the tip stays in view while a card is chosen.
  AddCampfire(root, glm::vec3(3.0f, 0.05f, 2.7f));
  scene->tipText = dressing::AddTableText(root, "", glm::vec3(3.0f, 1.45f, 2.7f), 48);
  scene->tipText->color = engine::Color(1.0f, 0.9f, 0.6f, 1);

  // Choosing the card: the deck's creatures on the left, the slot and the button on the right.
  GameObject* system = GameObject::Create("UpgradeSystem", &root.transform());
  scene->upgradeSystem = system;
  // A second view for the choosing, 0.4 higher than the usual table eye. All three cameras start
  // at priority 0, so none is put before the others here.
  scene->UpgradeCamera = dressing::AddEye(*system, dressing::TableEye + glm::vec3(0.0f, 0.4f, 0.2f));
  scene->UpgradeCamera->priority = 0;
  scene->displayer = AddPicker(*system);
  scene->slot = AddSlot(*system, "Slot", glm::vec3(3.0f, 0.08f, 0.9f));
  // Looks down at the slot, which lies at (3.0, 0.08, 0.9); eye and target share x 3.0, so the
  // view is not turned sideways.
  scene->UpgradeFocusCamera = dressing::AddEye(*system, glm::vec3(3.0f, 3.2f, -1.6f), glm::vec3(3.0f, 0.1f, 0.9f));
  scene->UpgradeFocusCamera->priority = 0;
  // No click handler is added here, unlike the confirm buttons of the lake, copy and merge scenes;
  // the scene is given the button itself.
  scene->confirmButton =
      dressing::AddTableButton(*system, "升级", glm::vec3(3.0f, 0.4f, -1.2f), engine::Color(0.55f, 0.30f, 0.15f, 1));
  engine::ui::Canvas* choosing = Game::UI::Kit::AddSceneCanvas(*system, dressing::SceneCanvasOrder);
  engine::Ref<SceneUpgrade> live(scene);
  dressing::AddScreenButton(*choosing, "取消", glm::vec2(0.88f, 0.1f), [live] {
    if (live) live->CancleUpgrade();
  });
  system->SetActive(false);

  // The three services and the way out.
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, dressing::SceneCanvasOrder);
  GameObject* panel = GameObject::Create("Services", &canvas->transform());
  auto* panelRect = engine::ui::EnsureRect(panel);
  panelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  panelRect->SetOffsetMin({0.0f, 0.0f});
  panelRect->SetOffsetMax({0.0f, 0.0f});
  scene->canvasGroup = panel->AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Canvas& panelCanvas = *canvas;
  scene->UpgradeButton = dressing::AddScreenButton(panelCanvas, "升级卡牌", glm::vec2(0.3f, 0.14f), [live] {
    if (live) live->StartUpgrade();
  });
  engine::ui::Button* sleep = dressing::AddScreenButton(panelCanvas, "睡觉", glm::vec2(0.5f, 0.14f), [live] {
    if (live) live->StartSleep();
  });
  scene->DeleteButton = dressing::AddScreenButton(panelCanvas, "删除卡牌", glm::vec2(0.7f, 0.14f), [live] {
    if (live) live->StartDelete();
  });
  engine::ui::Button* leave = dressing::AddScreenButton(panelCanvas, "离开", glm::vec2(0.9f, 0.06f), [live] {
    if (live) live->Exit();
  });
  // AddScreenButton makes its buttons directly under a canvas, so they are moved into the panel
  // afterwards; otherwise the panel's group would have no hold on them. `false` keeps their local
  // values, and as the panel fills the canvas, their anchors still mean the same places.
  for (engine::ui::Button* button : {scene->UpgradeButton.Get(), sleep, scene->DeleteButton.Get(), leave})
    button->transform().SetParent(&panel->transform(), false);
  scene->sleepPanel = AddSleepPanel(root);
}

}  // namespace game::RewardSceneTemplates

namespace game::RewardSceneTemplates {

namespace {

// The picture of the map the opponent explains on the tutorial run: a board
// standing behind the table with rows of rooms joined by paths, the boss's room
// alone at the top.
GameObject* AddMapPicture(GameObject& root, const glm::vec3& at) {
  // Pieces are laid out in the board's own x and y; its scale turns the 5.2 by 3.2 parchment into
  // 4.16 by 2.56.
  GameObject* board = GameObject::Create("MapPicture", &root.transform());
  board->transform().SetPosition(at);
  board->transform().SetRotation(dressing::FacingEye(at));
  board->transform().SetLocalScale(glm::vec3(0.8f));
  auto quad = [board](const std::string& name, const glm::vec3& local, const glm::vec2& size, float roll,
                      const engine::Color& colour) {
    GameObject* piece = GameObject::Create(name, &board->transform());
    piece->transform().SetLocalPosition(local);
    piece->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, roll));
    piece->transform().SetLocalScale(glm::vec3(size, 1.0f));
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Quad();
    renderer->SetMaterial(engine::Material::Create("Lit"));
    renderer->material()->SetColor(colour);
  };
  quad("Parchment", glm::vec3(0.0f), glm::vec2(5.2f, 3.2f), 0.0f, engine::Color(0.78f, 0.70f, 0.52f, 1));
  // Rooms: three rows of three, then the boss; each row's rooms lead up to the next.
  const engine::Color room(0.30f, 0.24f, 0.18f, 1);
  const engine::Color path(0.52f, 0.44f, 0.32f, 1);
  const float rows[] = {-1.05f, -0.35f, 0.35f};
  const float columns[] = {-1.5f, 0.0f, 1.5f};
  const glm::vec2 boss{0.0f, 1.05f};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const glm::vec2 from{columns[c], rows[r]};
      // A path leads to the room above in the same column; the top row's three paths run together
      // at the boss. The test for r == 2 also keeps rows[r + 1] inside the array.
      const glm::vec2 to = r == 2 ? boss : glm::vec2(columns[c], rows[r + 1]);
      const glm::vec2 mid = (from + to) * 0.5f;
      const glm::vec2 along = to - from;
      // The strip is long in y while atan2 measures from the x axis, hence the 90 degrees.
      // Straight up, (0, 0.7) gives 90 - 90 = 0; from the upper left room, (1.5, 0.7) gives about
      // 25 - 90 = -65.
      const float roll = glm::degrees(std::atan2(along.y, along.x)) - 90.0f;
      // Smaller z is nearer the viewer: parchment at 0, paths at -0.005, rooms at -0.01. The rooms
      // thus cover the ends of the paths, which run from centre to centre.
      quad("Path", glm::vec3(mid, -0.005f), glm::vec2(0.06f, glm::length(along)), roll, path);
      quad("Room", glm::vec3(from, -0.01f), glm::vec2(0.32f, 0.32f), 45.0f, room);
    }
  quad("Boss", glm::vec3(boss, -0.01f), glm::vec2(0.5f, 0.5f), 45.0f, engine::Color(0.62f, 0.16f, 0.12f, 1));
  // In the upper left corner, clear of the boss's room.
  auto* title = dressing::AddTableText(*board, "地图", at, 56);
  // AddTableText has placed and turned the text for the open table; both are replaced by values in
  // the board's space, where the board's own lean is enough.
  title->transform().SetLocalPosition(glm::vec3(-1.95f, 1.2f, -0.02f));
  title->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  title->color = engine::Color(0.25f, 0.18f, 0.12f, 1);
  return board;
}

}  // namespace

// Sets the deck, the first card offers and the map picture on one table. It makes no buttons and
// no screen canvas, so the scene has to be led on by other input.
void BuildStart(GameObject& root) {
  using Game::Scene::SceneStart;
  auto* scene = root.AddComponent<SceneStart>();
  root.AddComponent<Game::Scene::TablePointer>();
  GameObject* ground = dressing::AddGround(root, engine::Color(0.35f, 0.35f, 0.30f, 1));
  // No title: the scene plays no entry animation, which would bring one in.
  scene->ground = ground;
  scene->VCamera = dressing::AddEye(root);
  // The deck lies across the middle of the table; its pages turn with a click anywhere.
  scene->displayer = AddPicker(root, glm::vec3(0.0f, 0.7f, 0.9f), false);
  // Centred at x 0 and not at kRowCentre's -0.6, since no refresh button needs the room on the
  // right.
  scene->optionDisplayer = AddOptionRow(root, glm::vec3(0.0f, 0.78f, -1.0f));
  scene->map = AddMapPicture(root, glm::vec3(0.0f, 1.25f, 0.0f));
}

}  // namespace game::RewardSceneTemplates
