// What the card drag receivers share: the card object floats a little above the
// desk under the pointer, leans into its motion and springs back to where the
// drag began when the drop does nothing. The battle's receiver adds the usages;
// the one outside battle only carries and returns the card.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cards/drag/IDraggable.h"
#include "engine/Behaviour.h"

namespace Game::Cards {

class CardDriver;

class CardDragReceiverBase : public engine::Behaviour, public IDraggable {
 public:
  static constexpr const char* DesktopLayer = "Desktop";
  static constexpr float RayDistance = 100.0f;
  static constexpr float ReturnSeconds = 0.4f;
  static constexpr float MaxTiltDegrees = 30.0f;
  static constexpr float TiltFollowRate = 8.0f;

  // The card driver on the same object, looked up when the component is created.
  CardDriver* driver = nullptr;
  glm::vec3 beginPos{0.0f};
  glm::quat beginRot{1.0f, 0.0f, 0.0f, 0.0f};
  // Added to the point under the pointer on the desk.
  glm::vec3 DragOffset{0.0f, 0.05f, 0.0f};

  void Awake() override;
  engine::GameObject* GetObject() override { return gameObject(); }

  // Rotation back at once, position over ReturnSeconds.
  void ReturnToBeginTransform();
  // The rotation one frame further from the current one towards the lean that
  // `velocity` (a displacement per frame) asks for.
  glm::quat CalculateRotation(const glm::vec3& velocity, float strength) const;

 protected:
  void StoreBeginTransform();
  // One frame of following the pointer on the desk; nothing moves or turns on a
  // frame in which the pointer is off the desk or input is held elsewhere.
  void FollowPointer(float strength);
};

}  // namespace Game::Cards
