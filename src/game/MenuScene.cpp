/*
 * Builds the menu: first the desk and the interface windows, then a panel whose title and buttons
 * stand in the world in front of the main camera. The buttons are sprites with colliders rather
 * than canvas widgets, and one drawn texture serves the three of them. Their places come from
 * screen fractions turned into world points, so the camera has to exist and be placed before the
 * panel is built. The panel component receives the finished buttons and is switched on last.
 */
#include "game/MenuScene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scene/TransitionAnimator.h"
#include "game/SceneParts.h"
#include "ui/DialogUI.h"
#include "ui/kit/UIKit.h"
#include "ui/menu/ConfirmUI.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SpriteButton.h"
#include "ui/settings/GameSettingBinder.h"

namespace game {
namespace {

using engine::GameObject;

// Distance of the buttons from the camera, in world units.
constexpr float kButtonDepth = 3.0f;
const glm::vec2 kButtonSize{1.5f, 0.42f};

// A board with a light frame: the face of each menu button.
std::shared_ptr<engine::Sprite> ButtonSprite() {
  constexpr int w = 96, h = 28, frame = 2;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Two pixels on each side count as frame: columns 0, 1, 94 and 95, and rows 0, 1, 26 and 27.
      const bool edge = x < frame || y < frame || x >= w - frame || y >= h - frame;
      // Rows follow one another, four bytes to a pixel: x = 2, y = 1 starts at (96 + 2) * 4 = 392.
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = edge ? 200 : 58;
      p[1] = edge ? 170 : 86;
      p[2] = edge ? 108 : 44;
      p[3] = 240;
    }
  auto texture = engine::Texture::FromPixels(w, h, std::move(rgba), "MenuButton");
  // 96 / 1.5 gives 64 pixels per unit, so the sprite is as wide as the collider and 28 / 64 =
  // 0.4375 high.
  return engine::Sprite::Create(texture, static_cast<float>(w) / kButtonSize.x);
}

// A point on the screen at the buttons' depth, as fractions of its size.
glm::vec3 AtScreen(const engine::Camera& camera, glm::vec2 fraction, float depth = kButtonDepth) {
  // On a 1920 by 1080 view, {0.5, 0.36} becomes pixel (960, 388.8), three units in front of the
  // camera.
  const glm::vec2 size = camera.pixelSize();
  return camera.ScreenToWorldPoint(glm::vec3(size.x * fraction.x, size.y * fraction.y, depth));
}

// Sets no click action; the caller stores the returned button in a field of the panel.
Game::UI::SpriteButton* AddButton(GameObject& menu, const engine::Camera& camera, const std::string& name,
                                  const std::string& label, float height,
                                  const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject* object = GameObject::Create(name, &menu.transform());
  object->SetLayer(engine::LayerMask::Define(Game::UI::MainMenuPanel::ButtonLayer));
  object->transform().SetPosition(AtScreen(camera, {0.5f, height}));
  // Takes the camera's rotation, so the face is parallel to the screen however the camera is
  // tilted.
  object->transform().SetRotation(camera.transform().rotation());
  auto* face = object->AddComponent<engine::SpriteRenderer>();
  face->sprite = sprite;
  // A material of its own, so a colour change on one button leaves the others alone; the sprite is
  // shared.
  face->SetMaterial(engine::Material::Create("Unlit"));
  face->material()->SetMainTexture(sprite->texture);
  face->material()->SetColor("_BaseColor", engine::Color(1, 1, 1, 1));
  face->material()->SetColor("_EmissionColor", engine::Color(0, 0, 0, 1));
  object->AddComponent<engine::BoxCollider>()->size = glm::vec3(kButtonSize, 0.02f);
  GameObject* text = GameObject::Create("Label", &object->transform());
  // Moved off the face's plane, so words and board don't compete for the same depth.
  text->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -0.01f));
  auto* words = text->AddComponent<engine::TextRenderer>();
  words->text = label;
  words->fontSize = 64;
  words->pixelsPerUnit = 260.0f;
  words->color = engine::Color(1.0f, 0.96f, 0.86f, 1.0f);
  object->AddComponent<Game::Scene::TransitionAnimator>()->type = Game::Scene::TransitionAnimator::AnimationType::Fall;
  auto* button = object->AddComponent<Game::UI::SpriteButton>();
  button->ClickAudioAssetId = "tap";
  return button;
}

void AddTitle(GameObject& menu, const engine::Camera& camera) {
  GameObject* title = GameObject::Create("Title", &menu.transform());
  title->transform().SetPosition(AtScreen(camera, {0.5f, 0.78f}));
  title->transform().SetRotation(camera.transform().rotation());
  auto* words = title->AddComponent<engine::TextRenderer>();
  words->text = "荆棘谷 Thornvale";
  words->fontSize = 96;
  words->pixelsPerUnit = 200.0f;
  words->color = engine::Color(1.0f, 0.88f, 0.55f, 1.0f);
  title->AddComponent<Game::Scene::TransitionAnimator>()->type = Game::Scene::TransitionAnimator::AnimationType::Grow;
}

void AddEscapeHint(GameObject& root) {
  engine::ui::Canvas* canvas = Game::UI::Kit::AddSceneCanvas(root, 5);
  engine::ui::Text* hint = Game::UI::Kit::MakeLine(canvas->transform(), "Esc 设置", 28.0f, 300.0f);
  auto* rect = hint->rectTransform();
  // Anchor and pivot are both in the lower right corner, so the offset below keeps the hint 24 in
  // and 20 up whatever the canvas size.
  rect->SetAnchors({1, 0}, {1, 0});
  rect->SetPivot({1, 0});
  rect->SetAnchoredPosition({-24, 20});
}

}  // namespace

void MenuScene::Build() {
  AddFrameworkObjects();
  AddDesk();
  GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  GameObject* root = GameObject::Create("MenuUI");
  Game::UI::DialogUI::Build(*root);
  Game::UI::ConfirmUI::Build(*root);
  Game::UI::GameSettingBinder::AddToScene(*root);
  AddEscapeHint(*root);

  GameObject* camera = GameObject::Find("Main Camera");
  const engine::Camera* view = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  // Without a camera the scene keeps its desk and windows but has no menu; leaving before the
  // panel is created means no inactive one stays behind.
  if (!view) return;
  // Built inactive, so the panel wakes with its buttons and pieces in place.
  GameObject* menu = GameObject::Create("MainMenuPanel");
  menu->SetActive(false);
  auto sprite = ButtonSprite();
  auto* panel = menu->AddComponent<Game::UI::MainMenuPanel>();
  AddTitle(*menu, *view);
  panel->newGameButton = AddButton(*menu, *view, "NewGameButton", "新的游戏", 0.50f, sprite);
  panel->loadGameButton = AddButton(*menu, *view, "ContinueButton", "继续游戏", 0.36f, sprite);
  panel->QuitGameButton = AddButton(*menu, *view, "QuitButton", "退出", 0.22f, sprite);
  menu->SetActive(true);
}

}  // namespace game
