#include "battle/BattleTableLayout.h"

#include <cmath>
#include <string>

#include "battle/BattleCameras.h"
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

// The board view's aim (its eye is the player's eye) and every camera's vertical field of view.
constexpr float kFieldOfView = 60.0f;
// Where the hand lies in the board view and in the close-up: screen heights
// right and up from the middle, and the distance from the eye.
const glm::vec3 kFanSpot{0.0f, -0.375f, 6.0f};
const glm::vec3 kRowsSpot{0.535f, -0.23f, 5.0f};
// The rows turned about their length, so that the second row lies deeper than
// the first and no badge of one shows through a card of the other.
constexpr float kRowsTurnDegrees = 20.0f;

engine::VirtualCamera* MakeCamera(const std::string& name, const glm::vec3& eye, const glm::vec3& at) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(eye);
  object->transform().SetRotation(BattleTableLayout::LookFrom(eye, at));
  auto* camera = object->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  return camera;
}

// A fixed and a free camera at one pose; the pair's group is awake once both are set.
CameraGroup* MakeCameraPair(const std::string& name, const std::string& cameraName, const glm::vec3& eye,
                            const glm::vec3& at) {
  GameObject* pair = GameObject::Create(name);
  pair->SetActive(false);
  auto* cameras = pair->AddComponent<CameraGroup>();
  cameras->cameraFixed = MakeCamera(cameraName, eye, at);
  cameras->cameraUnFixed = MakeCamera(cameraName + "Free", eye, at);
  pair->SetActive(true);
  return cameras;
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

// A spot of a view, given in screen heights from the middle of the screen
// (x right, y up) at a distance along the view, facing it square but for a
// turn about its up.
engine::Transform* InView(const std::string& name, const glm::vec3& eye, const glm::vec3& at, const glm::vec3& spot,
                          float turnDegrees = 0.0f) {
  const glm::quat look = BattleTableLayout::LookFrom(eye, at);
  const float halfHeight = spot.z * std::tan(glm::radians(kFieldOfView * 0.5f));
  const glm::vec3 position = eye + look * glm::vec3(2.0f * spot.x * halfHeight, 2.0f * spot.y * halfHeight, spot.z);
  const glm::vec3 forward = look * glm::vec3(0, 0, 1);
  const glm::vec3 up = look * glm::vec3(0, 1, 0);
  const glm::vec3 face = -forward;
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  object->transform().SetRotation(glm::quat_cast(glm::mat3(glm::cross(face, up), face, up)) *
                                  glm::angleAxis(glm::radians(turnDegrees), glm::vec3(0, 0, 1)));
  return &object->transform();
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
  // The fan along the bottom of the board view, its cards' tops under the near
  // row; ten cards fit across a 4:3 screen.
  hand.horizontalDisplayMode.root = InView("HandRoot", BoardViewEye, BoardViewAt, kFanSpot);
  // The close-up keeps the board in sight: its rows stand at the lower right,
  // beside the board and under the end-turn button.
  hand.verticalDisplayMode.root = InView("HandRowsRoot", HandViewEye, HandViewAt, kRowsSpot, kRowsTurnDegrees);
  // The close view the turn-end draw raises: the pose the picked card is seen
  // from, held by a fixed and a free camera as the player's setting chooses.
  hand.handCameras = MakeCameraPair("HandCameras", "HandFocusCamera", HandViewEye, HandViewAt);
  for (auto* mode : {static_cast<HandManagerDisplayMode*>(&hand.horizontalDisplayMode),
                     static_cast<HandManagerDisplayMode*>(&hand.verticalDisplayMode)}) {
    mode->curve = 0.0f;
    mode->rotDegree = 0.0f;
  }
  hand.horizontalDisplayMode.MaxWidth = 7.6f;
  hand.horizontalDisplayMode.minGap = 0.7f;
  hand.horizontalDisplayMode.maxGap = 1.15f;
  // Five to a column, each card's top strip (its name and cost) showing.
  hand.verticalDisplayMode.MaxWidth = 1.75f;
  hand.verticalDisplayMode.minGap = 0.35f;
  hand.verticalDisplayMode.maxGap = 0.35f;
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

void BattleTableLayout::LayOutDisplayCameras(BattleCameras& cameras) {
  CameraGroup* pair = MakeCameraPair("DisplayCameras", "DisplayCamera", BoardViewEye, BoardViewAt);
  // Under every other camera, so that it never wins a tie of priorities either.
  pair->cameraFixed->priority = -1;
  pair->cameraUnFixed->priority = -1;
  cameras.displayCamera = pair;
}

}  // namespace Game::Scene::Battle
