#include "game/SceneParts.h"

#include "battle/BattleTableLayout.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/GameManager.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/audio/MusicManager.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "ui/TransitionUIMgr.h"
#include "ui/display/DeathPanel.h"
#include "ui/display/PlayerStatuUIRenderer.h"
#include "ui/items/ItemRenderer.h"
#include "ui/menu/ConfirmUI.h"
#include "ui/settings/GameSettingBinder.h"

namespace game {
namespace {

constexpr const char* kDeskPicture = "Textures/Desk";
// World units one repeat of the wood picture covers.
constexpr float kDeskTileSize = 3.2f;

// The unit quad with its picture repeated `repeats` times across and along.
std::shared_ptr<engine::Mesh> TiledQuad(glm::vec2 repeats) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = engine::Mesh::Quad()->vertices;
  mesh->indices = engine::Mesh::Quad()->indices;
  for (engine::Vertex& vertex : mesh->vertices) vertex.uv *= repeats;
  return mesh;
}

}  // namespace

// What every scene holds: the game manager (the first one survives, later
// copies remove themselves), the host of command sequences, the screen
// transition, and the two sound services routed through the main mixer.
void AddFrameworkObjects() {
  engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
  engine::GameObject::Create("CmdSequenceManager")->AddComponent<Quillmoor::Cmd::CmdSequenceManager>();
  engine::GameObject::Create("TransitionUI")->AddComponent<Game::UI::TransitionUIMgr>();

  auto& mixer = engine::AudioMixer::Main();
  auto* sfx = engine::GameObject::Create("Audio3DManager")->AddComponent<Quillmoor::Audio::Audio3DManager>();
  sfx->mixerGroup = mixer.FindGroup("Sfx");
  engine::GameObject* music = engine::GameObject::Create("MusicManager");
  music->AddComponent<engine::AudioSource>()->playOnAwake = false;
  music->AddComponent<Quillmoor::Audio::MusicManager>()->mixerGroup = mixer.FindGroup("Music");
}

// The table the game is played on, the camera that looks at it and its lamp.
void AddDesk() {
  const int deskLayer = engine::LayerMask::Define("Desktop");
  engine::GameObject* desk = engine::GameObject::Create("Desk");
  desk->SetLayer(deskLayer);
  desk->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  desk->transform().SetLocalScale(glm::vec3(16.0f, 10.0f, 1.0f));
  auto* surface = desk->AddComponent<engine::MeshRenderer>();
  surface->SetMaterial(engine::Material::Create("Lit"));
  surface->material()->name = "Desk";
  if (auto wood = engine::Resources::Exists(kDeskPicture) ? engine::Texture::Load(kDeskPicture) : nullptr) {
    wood->wrapMode = engine::WrapMode::Repeat;
    surface->mesh = TiledQuad(glm::vec2(16.0f, 10.0f) / kDeskTileSize);
    surface->material()->SetMainTexture(wood);
  } else {
    surface->mesh = engine::Mesh::Quad();
    surface->material()->SetColor(engine::Color(0.46f, 0.31f, 0.19f, 1.0f));
  }
  // Thin, so that rays stop on the surface the player sees.
  desk->AddComponent<engine::BoxCollider>()->size = glm::vec3(1.0f, 1.0f, 0.02f);

  const glm::vec3 eye = Game::Scene::Battle::BattleTableLayout::Eye;
  const glm::quat look = Game::Scene::Battle::BattleTableLayout::LookFrom(eye, glm::vec3(0.0f, 0.0f, 0.5f));
  engine::GameObject* deskView = engine::GameObject::Create("DeskVirtualCamera");
  deskView->transform().SetPosition(eye);
  deskView->transform().SetRotation(look);
  deskView->AddComponent<engine::VirtualCamera>()->priority = 10;

  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag(engine::Camera::kMainTag);
  camera->transform().SetPosition(eye);
  camera->transform().SetRotation(look);
  camera->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.05f, 0.06f, 0.08f, 1.0f);
  camera->AddComponent<engine::CameraBrain>();
  camera->AddComponent<engine::AudioListener>();

  engine::GameObject* lamp = engine::GameObject::Create("Desk Light");
  lamp->transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f)), glm::vec3(0, 0, 1)));
  auto* light = lamp->AddComponent<engine::Light>();
  light->color = engine::Color(1.0f, 0.95f, 0.85f, 1.0f);
  light->intensity = 0.9f;
}

void AddRunDisplay() {
  // Once per scene.
  if (engine::GameObject::Find("RunUI")) return;
  engine::GameObject* root = engine::GameObject::Create("RunUI");
  Game::UI::PlayerStatuUIRenderer::Build(*root);
  Game::UI::ItemRenderer::Build(*root);
  Game::UI::DeathPanel::Build(*root);
  Game::UI::ConfirmUI::Build(*root);
  Game::UI::GameSettingBinder::AddToScene(*root);
  // Found by its object: a scene built in one batch has not woken it yet.
  engine::GameObject* cameraObject = engine::GameObject::Find("MainCameraMgr");
  if (auto* camera = cameraObject ? cameraObject->GetComponent<Game::MainCameraMgr>() : nullptr) camera->AddEffects();
}

}  // namespace game
