/*
 * Builds the desk scene: a computer with a working desktop on its screen, a few props and the
 * printed title. The desktop is a canvas drawn by its own camera into a texture, and the texture
 * is shown on a quad in the world. A click on that quad is no click on the canvas, so the
 * forwarder on the computer is given both cameras, the canvas and its root. Opening the game's
 * icon then runs a handler that opens the game window on the same canvas.
 */
#include "game/DeskScene.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "effects/desk/App.h"
#include "effects/desk/Computer.h"
#include "effects/desk/DeskProps.h"
#include "effects/desk/MonitorController.h"
#include "effects/desk/QorvCardWindow.h"
#include "effects/desk/UIClickForwarder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/DoubleClickDetector.h"
#include "game/SceneParts.h"
#include "ui/kit/UIKit.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// The monitor stands on the far side of the desk, facing the player.
const glm::vec3 kScreenCentre{0.0f, 1.95f, 2.5f};
// In world units, 16 to 9. The frame, the computer's collider and the screen quad all take their
// size from it.
const glm::vec2 kScreenSize{4.0f, 2.25f};
// The computer's own view: straight at the screen, close enough that it fills the picture.
constexpr float kScreenViewDistance = 2.05f;
constexpr const char* kScreenUILayer = "ScreenUI";
constexpr const char* kMusic = "Music/Menu";

// The box gets no size here: it comes from the scale of the object, which is why callers pass in a
// Part. Each box creates its own material for its colour.
engine::MeshRenderer* AddBox(GameObject& object, const engine::Color& colour) {
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->mesh = engine::Mesh::Box();
  renderer->SetMaterial(engine::Material::Create("Lit"));
  renderer->material()->SetColor(colour);
  return renderer;
}

// The position and scale are relative to the parent, so they are world values only under a parent
// that stands unscaled and unturned at the origin.
GameObject* Part(const std::string& name, engine::Transform* parent, glm::vec3 at, glm::vec3 scale) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetLocalPosition(at);
  object->transform().SetLocalScale(scale);
  return object;
}

// An icon picture: a rounded tile of one colour with a lighter band.
std::shared_ptr<engine::Sprite> IconSprite(engine::Color tile, engine::Color band) {
  constexpr int side = 64, corner = 10;
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // How far the pixel lies inside a corner's margin, 0 between the margins: x = 0 gives 10, x
      // = 10 to 53 give 0, x = 63 gives 10.
      const int dx = std::max({corner - x, x - (side - 1 - corner), 0});
      const int dy = std::max({corner - y, y - (side - 1 - corner), 0});
      // Only where both distances are above 0 can the circle cut a pixel off. Pixel (0, 0) has 100
      // + 100 = 200, over 100, and is clear; (3, 3) has 49 + 49 = 98 and is kept; (0, 32) has
      // exactly 100, so the straight edges stay whole.
      const bool inside = dx * dx + dy * dy <= corner * corner;
      // The band covers rows 19 to 29, eleven of the 64.
      const engine::Color c = (y > 18 && y < 30) ? band : tile;
      // Four bytes a pixel, row after row: pixel (2, 1) starts at (64 + 2) * 4 = 264.
      uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
      // The channels must lie within 0 to 1, as a product outside a byte's range has no defined
      // conversion. The fraction is dropped: 0.28 gives 71.
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = inside ? 255 : 0;
    }
  return engine::Sprite::Create(engine::Texture::FromPixels(side, side, std::move(rgba), "DeskIcon"));
}

// The game window's face: dark green, lighter towards the top.
std::shared_ptr<engine::Sprite> WindowSprite() {
  // The colour changes only from row to row, so a few columns are enough for a picture stretched
  // over the whole window.
  constexpr int w = 4, h = 64;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / (h - 1);  // 0 at the top row
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      // From (52, 78, 40) at the top row to (28, 44, 20) at the bottom one.
      p[0] = static_cast<uint8_t>(52 - 24 * t);
      p[1] = static_cast<uint8_t>(78 - 34 * t);
      p[2] = static_cast<uint8_t>(40 - 20 * t);
      p[3] = 255;
    }
  return engine::Sprite::Create(engine::Texture::FromPixels(w, h, std::move(rgba), "GameWindow"));
}

// Anchors are fractions of the parent, from (0, 0) at the lower left to (1, 1) at the upper right,
// and the size is added to the span between them. Anchors {0, 0} and {1, 1} with size 0 therefore
// fill the parent, while two equal anchors make the size the rectangle's own. The taskbar mixes
// both: full width plus 0, 56 high, its centre 28 up, so it rests on the bottom edge.
RectTransform* Place(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
  RectTransform* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Images let the pointer through unless asked otherwise, so that a glow or the wallpaper never
// takes a click meant for an icon.
engine::ui::Image* AddImage(const std::string& name, engine::Transform& parent, const engine::Color& colour,
                            bool catchesRays = false) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetColor(colour);
  image->raycastTarget = catchesRays;
  return image;
}

// The label never catches the pointer. The position is relative to the anchors MakeLine leaves;
// callers that need other anchors call Place afterwards, which replaces the position and the size.
engine::ui::Text* AddLabel(engine::Transform& parent, const std::string& words, float size, glm::vec2 at,
                           float width) {
  engine::ui::Text* text = Game::UI::Kit::MakeLine(parent, words, size, width);
  text->raycastTarget = false;
  engine::ui::RectTransform* rect = text->rectTransform();
  rect->SetAnchoredPosition(at);
  return text;
}

// A desktop icon at a place on the screen: picture, hover and selection glows, name.
Game::Desk::App* AddIcon(engine::Transform& desktop, const std::string& name, const std::string& label,
                         glm::vec2 at, const std::shared_ptr<engine::Sprite>& picture) {
  // The two glows are made before the picture and the name, so they lie behind them, and they
  // start fully transparent.
  engine::ui::Image* selection = AddImage(name + "Selected", desktop, engine::Color(1, 1, 1, 0));
  // Measured from the desktop's upper left corner, with y negative downwards. For an icon at (110,
  // -110) the glow spans y from -39 to -209, which takes in the picture (-62 to -158) and the name
  // (-164 to -200). The next icon, at -300, has its glow begin at -229, clear of this one.
  Place(selection->gameObject(), {0, 1}, {0, 1}, at + glm::vec2(0, -14), {150, 170});
  engine::ui::Image* hover = AddImage(name + "Hover", desktop, engine::Color(1, 1, 1, 0));
  Place(hover->gameObject(), {0, 1}, {0, 1}, at + glm::vec2(0, -14), {150, 170});
  // The one part of the icon that catches the pointer, so the App component has to sit on this
  // object.
  engine::ui::Image* icon = AddImage(name, desktop, engine::Color(1, 1, 1, 1), true);
  icon->SetSprite(picture);
  Place(icon->gameObject(), {0, 1}, {0, 1}, at, {96, 96});
  engine::ui::Text* text = AddLabel(desktop, label, 26.0f, {0, 0}, 150.0f);
  Place(text->gameObject(), {0, 1}, {0, 1}, at + glm::vec2(0, -72), {150, 36});
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  auto* app = icon->gameObject()->AddComponent<Game::Desk::App>();
  app->highLightImage = hover;
  app->highLightImage2 = selection;
  return app;
}

// The game's window over the whole desktop, closed until its icon is opened.
Game::Desk::QorvCardWindow* AddGameWindow(engine::Transform& desktop) {
  GameObject* object = GameObject::Create("QorvCardWindow", &desktop);
  Place(object, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* window = object->AddComponent<Game::Desk::QorvCardWindow>();
  // Starts transparent, with the window holding it as backGround. It catches the pointer, so while
  // the window is open a click does not fall through to the icons beneath.
  engine::ui::Image* back = AddImage("Background", object->transform(), engine::Color(1, 1, 1, 0), true);
  Place(back->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  back->SetSprite(WindowSprite());
  window->backGround = back;
  engine::ui::Text* title = AddLabel(back->transform(), "荆棘谷 Thornvale", 96.0f, {0, 60}, 1000.0f);
  title->alignment = engine::ui::TextAnchor::MiddleCenter;
  title->SetColor(engine::Color(1.0f, 0.88f, 0.55f, 1.0f));
  engine::ui::Text* loading = AddLabel(back->transform(), "正在启动……", 40.0f, {0, -60}, 600.0f);
  loading->alignment = engine::ui::TextAnchor::MiddleCenter;
  object->SetActive(false);
  return window;
}

// The desktop drawn into the screen's texture by its own camera.
void AddDesktop(GameObject& computer, Game::Desk::UIClickForwarder& forwarder) {
  const int layer = engine::LayerMask::Define(kScreenUILayer);
  auto texture = engine::RenderTexture::Create(DeskScene::ScreenWidth, DeskScene::ScreenHeight, "ComputerScreenRT");
  texture->depth = 24;
  GameObject* cameraObject = GameObject::Create("ScreenUICamera", &computer.transform());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->targetTexture = texture;
  // The mask has one bit for each layer, so layer 5 would give 32. This camera draws the desktop
  // alone and nothing of the room.
  camera->cullingMask = 1u << layer;
  camera->backgroundColor = engine::Color(0.10f, 0.30f, 0.50f, 1.0f);

  GameObject* canvasObject = GameObject::Create("ScreenCanvas", &computer.transform());
  canvasObject->SetLayer(layer);
  engine::ui::EnsureRect(canvasObject);
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  // Ties the canvas to the desktop's camera, so it is laid out for the texture and not for the
  // player's window.
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  engine::Transform& desktop = canvasObject->transform();

  engine::ui::Image* wallpaper = AddImage("Wallpaper", desktop, engine::Color(0.10f, 0.30f, 0.50f, 1.0f));
  Place(wallpaper->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  engine::ui::Image* bar = AddImage("Taskbar", desktop, engine::Color(0.05f, 0.07f, 0.10f, 0.92f));
  Place(bar->gameObject(), {0, 0}, {1, 0}, {0, 28}, {0, 56});
  engine::ui::Text* hint = AddLabel(bar->transform(), "双击图标打开", 26.0f, {0, 0}, 400.0f);
  Place(hint->gameObject(), {0, 0.5f}, {0, 0.5f}, {230, 0}, {400, 40});
  hint->alignment = engine::ui::TextAnchor::MiddleLeft;

  Game::Desk::App* game = AddIcon(desktop, "ThornvaleIcon", "荆棘谷", {110, -110},
                                  IconSprite(engine::Color(0.28f, 0.52f, 0.22f, 1), engine::Color(0.95f, 0.80f, 0.35f, 1)));
  // No handler is added to this icon's OnAppOpen, so opening it starts nothing here.
  AddIcon(desktop, "RecycleBinIcon", "回收站", {110, -300},
          IconSprite(engine::Color(0.55f, 0.60f, 0.66f, 1), engine::Color(0.80f, 0.84f, 0.88f, 1)));
  // Made after the icons, so that it covers them when open.
  Game::Desk::QorvCardWindow* window = AddGameWindow(desktop);
  // The handler is kept by the icon and may outlive the window, so it holds a Ref and tests it.
  engine::Ref<Game::Desk::QorvCardWindow> opened(window);
  game->OnAppOpen.Add([opened] {
    if (opened) opened->Open();
  });

  forwarder.uiCamera = camera;
  forwarder.raycaster = canvas;
  forwarder.uiRoot = canvasObject;

  // The screen the player sees: the texture on a quad the mouse ray can meet.
  GameObject* screen = Part("Screen", &computer.transform(), kScreenCentre, glm::vec3(kScreenSize, 1.0f));
  // The layer's name is taken from the forwarder, so the quad and the code that looks for it
  // cannot disagree.
  screen->SetLayer(engine::LayerMask::Define(Game::Desk::UIClickForwarder::ScreenLayer));
  auto* face = screen->AddComponent<engine::MeshRenderer>();
  face->mesh = engine::Mesh::Quad();
  // Unlit, so the room's lights neither shade nor tint the desktop's picture.
  face->SetMaterial(engine::Material::Create("Unlit"));
  face->material()->name = "ComputerScreen";
  face->material()->SetMainTexture(texture->texture());
  // The size is in the quad's own units: the scale of 4 by 2.25 by 1 stretches it over the whole
  // screen, 0.02 thick.
  screen->AddComponent<engine::BoxCollider>()->size = glm::vec3(1.0f, 1.0f, 0.02f);
}

void AddComputer() {
  // Left unscaled at the origin, so the parts' local positions are world positions too. The view
  // below relies on this when it uses kScreenCentre as a world point.
  GameObject* computer = GameObject::Create("Computer");
  // The frame is 0.16 thick, so its front face lies at 2.5 + 0.09 - 0.08 = 2.51, just behind the
  // screen at 2.5. Level with it, the two surfaces would flicker through each other.
  const glm::vec3 frameAt = kScreenCentre + glm::vec3(0, 0, 0.09f);
  AddBox(*Part("MonitorFrame", &computer->transform(), frameAt, {kScreenSize.x + 0.3f, kScreenSize.y + 0.3f, 0.16f}),
         engine::Color(0.12f, 0.12f, 0.14f, 1));
  // Half its height above 0, so its bottom stands at y = 0; the foot and the keyboard are placed
  // the same way.
  AddBox(*Part("MonitorStand", &computer->transform(), {0, 0.42f, 2.7f}, {0.35f, 0.84f, 0.2f}),
         engine::Color(0.15f, 0.15f, 0.17f, 1));
  AddBox(*Part("MonitorFoot", &computer->transform(), {0, 0.03f, 2.7f}, {1.4f, 0.06f, 0.8f}),
         engine::Color(0.15f, 0.15f, 0.17f, 1));
  AddBox(*Part("Keyboard", &computer->transform(), {0, 0.04f, 0.9f}, {3.0f, 0.08f, 0.9f}),
         engine::Color(0.2f, 0.2f, 0.22f, 1));
  // Covers the monitor but not the keyboard. Its front is at z = 2.59 - 0.15 = 2.44, ahead of the
  // screen's own collider at 2.49, so a nearest-hit ray over all layers meets this one first. Only
  // a ray limited to the screen's layer reaches the screen directly.
  auto* collider = computer->AddComponent<engine::BoxCollider>();
  collider->center = frameAt;
  collider->size = glm::vec3(kScreenSize.x + 0.3f, kScreenSize.y + 0.3f, 0.3f);

  GameObject* view = GameObject::Create("ComputerVirtualCamera");
  // At z = 0.45, level with the screen's centre. The view is not a child of the computer, so
  // moving the computer would not take it along.
  view->transform().SetPosition(kScreenCentre - glm::vec3(0, 0, kScreenViewDistance));
  auto* virtualCamera = view->AddComponent<engine::VirtualCamera>();
  // The lowest of the priorities set here, so the view does not take over from a virtual camera
  // with a higher one.
  virtualCamera->priority = 0;

  auto* forwarder = computer->AddComponent<Game::Desk::UIClickForwarder>();
  // Found by name, so the main camera has to exist before AddComputer runs; without one the
  // forwarder's reference is left as it was.
  if (GameObject* main = GameObject::Find("Main Camera")) forwarder->mainCamera = main->GetComponent<engine::Camera>();
  AddDesktop(*computer, *forwarder);
  auto* pc = computer->AddComponent<Game::Desk::Computer>();
  pc->virtualCamera = virtualCamera;
  pc->uiClickForwarder = forwarder;

  // The monitor rig holds the monitor where its one virtual monitor stands.
  GameObject* monitorPlace = GameObject::Create("VirtualMonitor");
  // The origin is where the computer was built, so being held here does not shift it away from its
  // view.
  monitorPlace->transform().SetPosition(glm::vec3(0.0f));
  monitorPlace->AddComponent<Game::Desk::VirtualMonitor>()->Priority = 10;
  GameObject* rig = GameObject::Create("MonitorController");
  auto* monitors = rig->AddComponent<Game::Desk::MonitorController>();
  monitors->monitorHold = computer;
  GameObject* cone = GameObject::Create("RayCone", &computer->transform());
  monitors->RayCone = cone;
}

void AddProps() {
  GameObject* gun = GameObject::Create("Gun");
  gun->transform().SetPosition({5.2f, 0.12f, 0.6f});
  gun->transform().SetLocalEulerAngles({0.0f, -25.0f, 0.0f});
  GameObject* barrel = Part("Barrel", &gun->transform(), {0, 0, 0.45f}, {0.22f, 0.22f, 1.1f});
  AddBox(*barrel, engine::Color(0.18f, 0.18f, 0.2f, 1));
  AddBox(*Part("Grip", &gun->transform(), {0, -0.05f, -0.15f}, {0.2f, 0.18f, 0.45f}),
         engine::Color(0.35f, 0.22f, 0.12f, 1));
  auto* animator = gun->AddComponent<engine::anim::Animator>();
  engine::Ref<GameObject> recoil(barrel);
  // The curve's value is how far the barrel is pulled back from its rest at 0.45, the same number
  // as in its Part above. At 0.05 seconds it is 0.15 and the barrel stands at 0.30; at 0.25 it is
  // back at rest.
  animator->BindFloat("Recoil", [recoil](float z) {
    if (recoil) recoil->transform().SetLocalPosition({0, 0, 0.45f - z});
  });
  engine::anim::AnimationClip fire(0.25f, false);
  // The name must match the one bound above, or the curve moves nothing.
  fire.AddFloat("Recoil", engine::anim::Curve{{0.0f, 0.0f}, {0.05f, 0.15f}, {0.25f, 0.0f}});
  animator->AddState(Game::Desk::GunController::FireState, fire);
  gun->AddComponent<Game::Desk::GunController>()->aniamtor = animator;

  GameObject::Create("VashkoShooter")->AddComponent<Game::Desk::VashkoShooter>();

  auto* music = GameObject::Create("MusicTrigger")->AddComponent<Game::Desk::MusicTrigger>();
  // Without the music file the trigger simply keeps no clip.
  if (engine::Resources::Exists(kMusic)) music->musicClip = engine::AudioClip::Load(kMusic);
}

// The game's name printed on the desk before the keyboard, fading in and out
// as the desk opens (out of sight once the view is on the screen), and the
// hint of what to do, which stays.
void AddOverlay(GameObject& root) {
  GameObject* board = GameObject::Create("SplashBoard", &root.transform());
  Place(board, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 240});
  auto* world = board->AddComponent<engine::ui::Canvas>();
  world->renderMode = engine::ui::RenderMode::WorldSpace;
  // Slightly above y = 0, so the print does not flicker against a surface at that height.
  board->transform().SetPosition({0.0f, 0.02f, -1.1f});
  board->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  // Brings canvas units down to the world's: 1600 by 240 becomes 7.2 by 1.08.
  board->transform().SetLocalScale(glm::vec3(0.0045f));
  GameObject* panel = GameObject::Create("SplashTitle", &board->transform());
  Place(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
  // The title starts unseen. The splash component is handed this group alone, so its fading does
  // not touch the hint, which is on another canvas.
  group->SetAlpha(0.0f);
  group->blocksRaycasts = false;
  engine::ui::Text* title = AddLabel(panel->transform(), "荆棘谷 Thornvale", 150.0f, {0, 0}, 1600.0f);
  title->alignment = engine::ui::TextAnchor::MiddleCenter;
  title->SetColor(engine::Color(1.0f, 0.88f, 0.55f, 1.0f));
  auto* splash = board->AddComponent<Game::Desk::GameSplashScreen>();
  splash->canvasGroups.emplace_back(group);

  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, 10);
  engine::ui::Text* hint = AddLabel(canvas->transform(), "点击电脑 · Esc 或右键返回", 30.0f, {0, 0}, 700.0f);
  // Replaces the label's centred place with the lower right corner: the centre is 380 in from the
  // edge and half the width is 350, which leaves a margin of 30.
  Place(hint->gameObject(), {1, 0}, {1, 0}, {-380, 36}, {700, 44});
  hint->alignment = engine::ui::TextAnchor::MiddleRight;
}

}  // namespace

void DeskScene::Build() {
  // First of all, so the double-click flag is set before the icons read it.
  GameObject::Create("DoubleClickDetector")->AddComponent<Quillmoor::DoubleClickDetector>();
  AddFrameworkObjects();
  AddDesk();
  GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  AddComputer();
  AddProps();
  // One root for the title board and the hint's canvas, so both go when it is destroyed.
  GameObject* root = GameObject::Create("DeskUI");
  AddOverlay(*root);
}

}  // namespace game
