/*
 * Registers the map scene's building blocks (a node, a legend button and three grounds) and builds
 * the scene that uses them. BuildScene puts the ground holder, the map renderer, a camera on a
 * movable target, the legend and a battle window under one root, and hands the scene component
 * pointers to them. No nodes or legend buttons are made here: the renderer and the legend get
 * templates, and the renderer a table of names and icons by node type. Register must therefore run
 * before BuildScene, which looks those templates up by path.
 */
#include "game/OverWorldTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "battle/BattleTableLayout.h"
#include "game/BattleSceneBuilder.h"
#include "run/overworld/CameraController.h"
#include "run/overworld/MapNodeEntity.h"
#include "run/overworld/MapNodeIconTipSUI.h"
#include "run/overworld/MapNodeInteractor.h"
#include "run/overworld/MapRenderer.h"
#include "run/scenes/SceneOverWorld.h"
#include "ui/kit/UIKit.h"

namespace game {
namespace {

using engine::GameObject;
using Game::Scene::OverWorld::MapNodeType;
namespace overworld = Game::Scene::OverWorld;

// The map lies on the table: layers left to right, columns away from the player.
constexpr float kLayerGap = 0.72f;
constexpr float kColumnGap = 0.9f;
// With shifts of at most this much, neighbouring layers stay 0.72 - 2 * 0.08 = 0.56 apart or more,
// the width of a node's collider.
constexpr float kJitter = 0.08f;
const glm::vec3 kGroundCentre{0.0f, 0.02f, 0.5f};
// Where the first layer sits; the map's camera looks down at it from here.
constexpr float kMapLeft = -5.6f;
// This offset and the next are measured from the camera's target, not from the world's origin:
// with the target at (-5.6, 0, 0.5) the camera starts at (-5.6, 5, -2.1).
const glm::vec3 kCameraOffset{0.0f, 5.0f, -2.6f};
const glm::vec3 kLookOffset{0.0f, 0.0f, 0.2f};
const engine::Color kNodeBody{0.86f, 0.80f, 0.66f, 1.0f};
constexpr int kLegendCanvasOrder = 5;

struct NodeLook {
  MapNodeType type;
  const char* name;
  bool showName;
};
const NodeLook kLooks[] = {
    {MapNodeType::Start, "起点", true},  {MapNodeType::Fight, "战斗", false},  {MapNodeType::HardFight, "精英", false},
    {MapNodeType::Boss, "首领", true},   {MapNodeType::Store, "商店", false},  {MapNodeType::Event, "事件", false},
    {MapNodeType::Fire, "篝火", false},  {MapNodeType::Chest, "宝箱", false},  {MapNodeType::Lake, "湖", false},
};
// The kinds the legend explains, in its order.
const MapNodeType kLegendTypes[] = {MapNodeType::Fight, MapNodeType::HardFight, MapNodeType::Event, MapNodeType::Store,
                                    MapNodeType::Fire,  MapNodeType::Chest,     MapNodeType::Lake,  MapNodeType::Boss};

// Null when the picture is missing or fails to load, and the table then holds a null icon for that
// type. At 160 pixels per unit, a 64-pixel picture is 0.4 wide and fits on the 0.46 body.
std::shared_ptr<engine::Sprite> Icon(MapNodeType type) {
  const std::string path = "Textures/MapIcon/" + Quillmoor::EnumToString(type);
  // Exists is asked for the file name with its ending, while Load takes the bare path.
  if (!engine::Resources::Exists(path + ".png")) return nullptr;
  auto texture = engine::Texture::Load(path);
  return texture ? engine::Sprite::Create(texture, 160.0f) : nullptr;
}

engine::ui::RectTransform* Rect(GameObject* object) { return engine::ui::EnsureRect(object); }

// One template serves the node types alike: no icon or words are set here, and the entity is
// handed the renderers that show them.
void BuildNode(GameObject& root) {
  root.SetLayer(engine::LayerMask::Define(overworld::MapNodeInteractor::MapNodeLayer));
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->size = glm::vec3(0.56f, 0.3f, 0.56f);
  auto* entity = root.AddComponent<overworld::MapNodeEntity>();

  GameObject* view = GameObject::Create("View", &root.transform());
  entity->_view = view;
  GameObject* body = GameObject::Create("Body", &view->transform());
  body->transform().SetLocalScale(glm::vec3(0.46f, 0.1f, 0.46f));
  auto* bodyRenderer = body->AddComponent<engine::MeshRenderer>();
  bodyRenderer->mesh = engine::Mesh::Box();
  bodyRenderer->SetMaterial(engine::Material::Create("Lit"));
  bodyRenderer->material()->SetColor(kNodeBody);
  bodyRenderer->material()->SetColor("_EmissionColor", engine::Color(0, 0, 0, 1));
  entity->meshRenderer = bodyRenderer;

  GameObject* icon = GameObject::Create("Icon", &view->transform());
  // Just above the body's top, at half of its 0.1 height, or the icon would be hidden inside it;
  // the quarter turn below lays it flat.
  icon->transform().SetLocalPosition(glm::vec3(0.0f, 0.06f, 0.0f));
  icon->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  auto* iconRenderer = icon->AddComponent<engine::SpriteRenderer>();
  iconRenderer->sortingOrder = 1;
  entity->iconRenderer = iconRenderer;

  // A child of the root and not of the view, so hiding or scaling the view leaves the label as it
  // is.
  GameObject* label = GameObject::Create("Label", &root.transform());
  label->transform().SetLocalPosition(glm::vec3(0.0f, 0.07f, -0.46f));
  label->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->fontSize = 64;
  text->pixelsPerUnit = 200.0f;
  text->outlinePixels = 3;
  text->color = engine::Color(1.0f, 0.97f, 0.88f, 1.0f);
  entity->testText = text;

  // A highlighted icon breathes; "DoNothing" holds it still.
  auto* animator = root.AddComponent<engine::anim::Animator>();
  engine::Ref<GameObject> liveIcon(icon);
  // The icon could be destroyed before the animator, so the reference is checked on each write.
  animator->BindVec3("iconScale", [liveIcon](const glm::vec3& scale) {
    if (liveIcon) liveIcon->transform().SetLocalScale(scale);
  });
  engine::anim::AnimationClip pulse(0.8f, true);
  // First and last keys are equal, so the loop repeats without a jump.
  pulse.AddVec3("iconScale", {{0.0f, glm::vec3(1.0f)}, {0.4f, glm::vec3(1.25f)}, {0.8f, glm::vec3(1.0f)}});
  animator->AddState(overworld::MapNodeEntity::HighLightState, std::move(pulse));
  engine::anim::AnimationClip still(0.1f, false);
  // Writes full size rather than nothing: an icon stopped in mid-pulse, at 1.2 say, is brought
  // back to 1.
  still.AddVec3("iconScale", {{0.0f, glm::vec3(1.0f)}, {0.1f, glm::vec3(1.0f)}});
  animator->AddState(overworld::MapNodeEntity::NoHighLightState, std::move(still));
}

void BuildLegendButton(GameObject& root) {
  engine::ui::RectTransform* rect = Rect(&root);
  rect->SetSizeDelta({200.0f, 96.0f});
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.09f, 0.08f, 0.07f, 0.85f));
  root.AddComponent<engine::ui::Button>();
  GameObject* image = GameObject::Create("Image", &root.transform());
  engine::ui::RectTransform* imageRect = Rect(image);
  imageRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  imageRect->SetPivot({0.0f, 0.5f});
  imageRect->SetAnchoredPosition({10.0f, 0.0f});
  imageRect->SetSizeDelta({76.0f, 76.0f});
  // The picture and the label ignore the pointer, so a click on either reaches the button on the
  // root.
  image->AddComponent<engine::ui::Image>()->raycastTarget = false;
  GameObject* label = GameObject::Create("Text", &root.transform());
  engine::ui::RectTransform* labelRect = Rect(label);
  labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The icon ends at 10 + 76 = 86, so the words start 6 after it and have 200 - 92 - 6 = 102 of
  // width.
  labelRect->SetOffsetMin({92.0f, 0.0f});
  labelRect->SetOffsetMax({-6.0f, 0.0f});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->fontSize = 38.0f;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(engine::Color(1.0f, 0.96f, 0.86f, 1.0f));
  text->raycastTarget = false;
}

// A map's ground: a strip under the whole map that rises into place on entry
// and sinks away on exit.
std::function<void(GameObject&)> Ground(const char* texture, engine::Color tint) {
  // The builder runs after this call has returned and holds just the pointer, so the texture name
  // must live as long as the template, as a string literal does.
  return [texture, tint](GameObject& root) {
    GameObject* strip = GameObject::Create("Strip", &root.transform());
    strip->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    // The camera's box is 11.2 wide, so the strip reaches 0.8 beyond it on the left and on the
    // right.
    strip->transform().SetLocalScale(glm::vec3(12.8f, 5.2f, 1.0f));
    auto* surface = strip->AddComponent<engine::MeshRenderer>();
    surface->mesh = engine::Mesh::Quad();
    surface->SetMaterial(engine::Material::Create("Lit"));
    const std::string path = std::string("Textures/Ground/") + texture;
    // A missing picture leaves the strip in its plain tint.
    if (engine::Resources::Exists(path + ".png"))
      if (auto picture = engine::Texture::Load(path)) surface->material()->SetMainTexture(picture);
    surface->material()->SetColor(tint);
    auto* animator = root.AddComponent<engine::anim::Animator>();
    engine::Ref<GameObject> live(strip);
    animator->BindVec3("position", [live](const glm::vec3& at) {
      if (live) live->transform().SetLocalPosition(at);
    });
    engine::anim::AnimationClip enter(0.6f, false);
    // Rises from 0.4 below its place; the exit clip starts where this one ends, so one can follow
    // the other without a jump.
    enter.AddVec3("position", {{0.0f, glm::vec3(0.0f, -0.4f, 0.0f)}, {0.6f, glm::vec3(0.0f)}});
    animator->AddState(Game::Scene::SceneOverWorld::GroundEnterState, std::move(enter));
    engine::anim::AnimationClip exit(0.5f, false);
    exit.AddVec3("position", {{0.0f, glm::vec3(0.0f)}, {0.5f, glm::vec3(0.0f, -0.4f, 0.0f)}});
    animator->AddState(Game::Scene::SceneOverWorld::GroundExitState, std::move(exit));
  };
}

void AddRenderTable(overworld::MapRenderer& renderer) {
  for (const NodeLook& look : kLooks)
    renderer.nodeRenderSettingDic.TryAdd(look.type, overworld::MapNodeRenderConfig{look.name, Icon(look.type), look.showName});
}

overworld::MapNodeIconTipSUI* AddLegend(GameObject& root, overworld::MapRenderer& renderer) {
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, kLegendCanvasOrder);
  GameObject* panel = GameObject::Create("Legend", &canvas->transform());
  engine::ui::RectTransform* rect = Rect(panel);
  rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rect->SetPivot({0.5f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 18.0f});
  // Room for the eight kinds of kLegendTypes, 200 each with seven gaps of 12: 1684 in all. A kind
  // added there needs the 8 and the 7 raised here.
  rect->SetSizeDelta({8 * 200.0f + 7 * 12.0f, 96.0f});
  auto* row = panel->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 12.0f;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  panel->AddComponent<engine::ui::CanvasGroup>();
  auto* legend = panel->AddComponent<overworld::MapNodeIconTipSUI>();
  legend->rect = rect;
  legend->mapRenderer = &renderer;
  legend->types.assign(std::begin(kLegendTypes), std::end(kLegendTypes));
  legend->IconButtonPrefab = engine::Templates::TryLoad(OverWorldTemplates::LegendButtonTemplate);
  return legend;
}

// A battle played without a run: the map's one way on is that battle.
GameObject* AddBattleWindow(GameObject& root, Game::Scene::SceneOverWorld& scene) {
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, kLegendCanvasOrder);
  engine::ui::RectTransform* window = Game::UI::Kit::MakeWindow(canvas->transform(), "地图", {760.0f, 340.0f});
  window->SetAnchors({0.5f, 0.24f}, {0.5f, 0.24f});
  engine::ui::RectTransform* content = Game::UI::Kit::WindowContent(*window);
  Game::UI::Kit::MakeLine(content->transform(), "前方还有敌人");
  // The button's action could outlast the scene component, so the click checks that it is still
  // there.
  engine::Ref<Game::Scene::SceneOverWorld> live(&scene);
  Game::UI::Kit::MakeButton(content->transform(), "战斗", [live] {
    if (live) live->LeadOn();
  });
  // Returns the canvas's object, not the window's, so switching it off takes the canvas away as
  // well.
  return canvas->gameObject();
}

}  // namespace

void OverWorldTemplates::Register() {
  engine::Templates::Register(NodeTemplate, BuildNode);
  engine::Templates::Register(LegendButtonTemplate, BuildLegendButton);
  engine::Templates::Register(CourtGroundTemplate, Ground("Lawn", engine::Color(0.62f, 0.78f, 0.52f, 1.0f)));
  engine::Templates::Register(BeachGroundTemplate, Ground("Pool", engine::Color(0.95f, 0.86f, 0.62f, 1.0f)));
  // The lawn after dark: the same grass under a moonlit blue.
  engine::Templates::Register(NightGroundTemplate, Ground("Lawn", engine::Color(0.36f, 0.42f, 0.66f, 1.0f)));
}

void OverWorldTemplates::BuildScene(GameObject& root) {
  auto* scene = root.AddComponent<Game::Scene::SceneOverWorld>();
  scene->nextBattleName = BattleSceneBuilder::BattleName();
  // The music is optional: without the file, the scene's clip is left as it was.
  if (engine::Resources::Exists(std::string(MusicPath) + ".wav")) scene->Music = engine::AudioClip::Load(MusicPath);

  GameObject* ground = GameObject::Create("Ground", &root.transform());
  ground->transform().SetPosition(kGroundCentre);
  scene->ground = ground;

  GameObject* mapObject = GameObject::Create("MapRenderer", &root.transform());
  auto* renderer = mapObject->AddComponent<overworld::MapRenderer>();
  GameObject* origin = GameObject::Create("GenerateOrigin", &mapObject->transform());
  // Works out as (-5.6, 0.08, 0.5): the left end of the map, raised 0.06 above the ground to clear
  // the lower half of a body 0.1 high.
  origin->transform().SetPosition(glm::vec3(kMapLeft, kGroundCentre.y + 0.06f, kGroundCentre.z));
  renderer->GenerateOrigin = origin;
  renderer->Entity = engine::Templates::TryLoad(NodeTemplate);
  renderer->XGap = kLayerGap;
  renderer->YGap = kColumnGap;
  renderer->RandomOffsetStrengthX = kJitter;
  renderer->RandomOffsetStrengthY = kJitter;
  AddRenderTable(*renderer);
  scene->mapRenderer = renderer;

  // The camera follows a target that the drag moves along the map.
  GameObject* target = GameObject::Create("CameraTarget", &root.transform());
  target->transform().SetPosition(glm::vec3(kMapLeft, 0.0f, kGroundCentre.z));
  GameObject* eye = GameObject::Create("OverWorldCamera", &target->transform());
  eye->transform().SetLocalPosition(kCameraOffset);
  // Both points are in the target's space and the target is not turned, so the result is right as
  // a local rotation.
  eye->transform().SetLocalRotation(Game::Scene::Battle::BattleTableLayout::LookFrom(kCameraOffset, kLookOffset));
  auto* camera = eye->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  scene->vCamera = camera;

  GameObject* confiner = GameObject::Create("CameraConfiner", &root.transform());
  // The box encloses the map's nodes, so on an ordinary layer it could stop the pointer's rays
  // before they reach one.
  confiner->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  confiner->transform().SetPosition(glm::vec3(0.0f, 0.0f, kGroundCentre.z));
  auto* box = confiner->AddComponent<engine::BoxCollider>();
  // Spans x from -5.6 to 5.6 and z from -2.5 to 3.5, so the target starts right on the left face.
  box->size = glm::vec3(2.0f * -kMapLeft, 1.0f, 6.0f);
  auto* controller = root.AddComponent<overworld::CameraController>();
  controller->followTarget = target;
  controller->confiner3D = box;
  scene->cameraController = controller;

  scene->mapNodeIconTipSUI = AddLegend(root, *renderer);
  scene->battleWindow = AddBattleWindow(root, *scene);
}

}  // namespace game
