/*
 * Makes the props that table scenes have in common: the ground with its title, the camera, buttons
 * and texts on the table, and buttons on the screen. Each prop is created under the parent it is
 * given, and apart from the title it is returned for the caller to wire up. Flat things are laid
 * down by a quarter turn about x, while standing ones share the lean that FacingEye gives.
 */
#include "game/SceneDressing.h"

#include "battle/BattleTableLayout.h"
#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/dressing/Button3D.h"
#include "framework/dressing/RendererGroup.h"
#include "framework/scene/TransitionAnimator.h"
#include "run/scenes/TablePointer.h"
#include "ui/kit/UIKit.h"

namespace game::SceneDressing {

using engine::GameObject;

namespace {
const glm::vec3 kGroundSize{9.0f, 1.0f, 6.0f};
const glm::vec3 kButtonSize{1.3f, 0.5f, 0.08f};
}  // namespace

// Returns an unscaled, unturned holder with the slab as its child, so a title hung under the
// holder is neither stretched nor turned with the slab, yet moves along with the ground.
GameObject* AddGround(GameObject& root, const engine::Color& colour) {
  GameObject* ground = GameObject::Create("Ground", &root.transform());
  ground->transform().SetPosition(glm::vec3(0.0f, 0.02f, 0.5f));
  GameObject* slab = GameObject::Create("Slab", &ground->transform());
  slab->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  slab->transform().SetLocalScale(glm::vec3(kGroundSize.x, kGroundSize.z, 1.0f));
  auto* surface = slab->AddComponent<engine::MeshRenderer>();
  surface->mesh = engine::Mesh::Quad();
  surface->SetMaterial(engine::Material::Create("Lit"));
  surface->material()->SetColor(colour);
  return ground;
}

void AddTitle(GameObject& ground, const std::string& title, float depth) {
  GameObject* label = GameObject::Create("Title", &ground.transform());
  label->transform().SetLocalPosition(glm::vec3(0.0f, 0.02f, depth));
  label->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->text = title;
  text->fontSize = 96;
  // Fewer pixels to a unit make larger letters: 96 / 60 is 1.6 units here, against 48 / 150 = 0.32
  // for a table button's label.
  text->pixelsPerUnit = 60.0f;
  text->color = engine::Color(1.0f, 0.97f, 0.88f, 1.0f);
  label->AddComponent<Game::Scene::TransitionAnimator>()->type = Game::Scene::TransitionAnimator::AnimationType::Fall;
}

engine::VirtualCamera* AddEye(GameObject& root, const glm::vec3& eye, const glm::vec3& at) {
  GameObject* object = GameObject::Create("SceneCamera", &root.transform());
  object->transform().SetPosition(eye);
  object->transform().SetRotation(Game::Scene::Battle::BattleTableLayout::LookFrom(eye, at));
  auto* camera = object->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  return camera;
}

// Both parameters are unnamed and unused: the lean is a fixed 40 degrees about x wherever a thing
// stands, so props along the table stay parallel.
glm::quat FacingEye(const glm::vec3&, const glm::vec3&) {
  // Upright things face along -z; leant back they face the eye above the table.
  return glm::quat(glm::radians(glm::vec3(40.0f, 0.0f, 0.0f)));
}

Button3D* AddTableButton(GameObject& parent, const std::string& label, const glm::vec3& at, const engine::Color& colour) {
  GameObject* object = GameObject::Create(label, &parent.transform());
  object->transform().SetPosition(at);
  object->transform().SetRotation(FacingEye(at));
  auto* collider = object->AddComponent<engine::BoxCollider>();
  collider->size = kButtonSize;
  Game::Scene::TablePointer::MakePointable(*object);
  GameObject* body = GameObject::Create("Body", &object->transform());
  // The size goes on this child and not on the button object, or the label beside it would be
  // squashed by the same scale.
  body->transform().SetLocalScale(kButtonSize);
  auto* renderer = body->AddComponent<engine::MeshRenderer>();
  renderer->mesh = engine::Mesh::Box();
  renderer->SetMaterial(engine::Material::Create("Lit"));
  renderer->material()->SetColor(colour);
  renderer->material()->SetColor("_Emission", engine::Color(0, 0, 0, 1));
  GameObject* caption = GameObject::Create("Label", &object->transform());
  // Half the depth, 0.04, plus 0.01 puts the text at z -0.05, just in front of the face turned to
  // the player; at 0 it would be buried in the box.
  caption->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -kButtonSize.z * 0.5f - 0.01f));
  auto* text = caption->AddComponent<engine::TextRenderer>();
  text->text = label;
  text->fontSize = 48;
  text->pixelsPerUnit = 150.0f;
  text->color = engine::Color(1.0f, 0.97f, 0.88f, 1.0f);
  auto* button = object->AddComponent<Button3D>();
  button->rendererGroup = std::make_unique<RendererGroup>();
  button->rendererGroup->allRenderers.emplace_back(renderer);
  // Has to come after the colour is set and the renderer is in the group, because the original
  // tints are read from there. The label is not in the group.
  button->originalTintColors = button->rendererGroup->GetTintColors();
  return button;
}

engine::TextRenderer* AddTableText(GameObject& parent, const std::string& content, const glm::vec3& at, int fontSize) {
  GameObject* object = GameObject::Create("Text", &parent.transform());
  object->transform().SetPosition(at);
  object->transform().SetRotation(FacingEye(at));
  auto* text = object->AddComponent<engine::TextRenderer>();
  text->text = content;
  text->fontSize = fontSize;
  text->pixelsPerUnit = 150.0f;
  return text;
}

engine::ui::Button* AddScreenButton(engine::ui::Canvas& canvas, const std::string& label, glm::vec2 anchor,
                                    std::function<void()> onClick) {
  engine::ui::Button* button = Game::UI::Kit::MakeButton(canvas.transform(), label, std::move(onClick));
  if (auto* rect = engine::ui::EnsureRect(button->gameObject())) {
    // Both corners on one point, so the button keeps its own size and sits at that fraction of the
    // canvas.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(glm::vec2(0.0f));
  }
  return button;
}

}  // namespace game::SceneDressing
