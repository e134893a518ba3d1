#include "battle/BattleTableLayout.h"

#include <string>

#include "battle/EnemyGenerator.h"
#include "battle/HandManager.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "battle/states/StateObserve.h"
#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/camera/CameraGroup.h"

namespace Game::Scene::Battle {
namespace {

using engine::GameObject;

engine::VirtualCamera* MakeCamera(const std::string& name, const glm::vec3& eye, const glm::vec3& at) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(eye);
  object->transform().SetRotation(BattleTableLayout::LookFrom(eye, at));
  auto* camera = object->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  return camera;
}

// A card laid flat (face along its up, top along its forward) turned to face the eye.
glm::quat FacingEye(const glm::vec3& at) {
  const glm::quat look = BattleTableLayout::LookFrom(BattleTableLayout::Eye, at);
  const glm::vec3 forward = look * glm::vec3(0, 0, 1);
  const glm::vec3 up = look * glm::vec3(0, 1, 0);
  const glm::vec3 face = -forward;
  const glm::vec3 right = glm::cross(face, up);
  return glm::quat_cast(glm::mat3(right, face, up));
}

engine::Transform* FacingEyeAt(const std::string& name, const glm::vec3& at) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(at);
  object->transform().SetRotation(FacingEye(at));
  return &object->transform();
}

}  // namespace

glm::quat BattleTableLayout::LookFrom(const glm::vec3& eye, const glm::vec3& at) {
  return glm::quatLookAtLH(glm::normalize(at - eye), glm::vec3(0, 1, 0));
}

void BattleTableLayout::LayOutHand(HandManager& hand) {
  engine::Transform* root = FacingEyeAt("HandRoot", glm::vec3(0.0f, 1.4f, -3.7f));
  hand.horizontalDisplayMode.root = root;
  hand.verticalDisplayMode.root = root;
  // The close view the turn-end draw raises: the pose the picked card is seen
  // from, held by a fixed and a free camera as the player's setting chooses.
  GameObject* pair = GameObject::Create("HandCameras");
  pair->SetActive(false);
  auto* cameras = pair->AddComponent<CameraGroup>();
  cameras->cameraFixed = MakeCamera("HandFocusCamera", HandViewEye, HandViewAt);
  cameras->cameraUnFixed = MakeCamera("HandFocusCameraFree", HandViewEye, HandViewAt);
  pair->SetActive(true);
  hand.handCameras = cameras;
  for (auto* mode : {static_cast<HandManagerDisplayMode*>(&hand.horizontalDisplayMode),
                     static_cast<HandManagerDisplayMode*>(&hand.verticalDisplayMode)}) {
    mode->MaxWidth = 9.0f;
    mode->minGap = 0.7f;
    mode->maxGap = 1.15f;
    mode->curve = 0.0f;
    mode->rotDegree = 0.0f;
  }
}

void BattleTableLayout::LayOutViews(EnemyGenerator& enemies, StateDefault& overview, StateDisplay& closeUp,
                                    StateBattle& phase, StateObserve& observe) {
  enemies.cardDisplayCamera = MakeCamera("EnemyCamera", EnemyViewEye, EnemyViewAt);
  overview.DefaultCamera = MakeCamera("BoardCamera", BoardViewEye, BoardViewAt);
  closeUp.Camera1 = MakeCamera("HandCamera", HandViewEye, HandViewAt);
  // Beside the board on the left, where the picked card hides no cell.
  closeUp.CardReadyPosition = FacingEyeAt("CardReadyPosition", glm::vec3(-3.4f, 1.6f, -1.6f));
  phase.virtualCamera = MakeCamera("BattleCamera", BattleViewEye, BattleViewAt);
  observe.virtualCamera = MakeCamera("ObserveCamera", Eye, glm::vec3(0, 0, 1.5f));
}

}  // namespace Game::Scene::Battle
