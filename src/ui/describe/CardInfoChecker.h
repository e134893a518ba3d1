// Finds what the pointer rests on and tells its hover target (IHoverable, a
// CardInfo most often) when the pointer enters and leaves it, so its description
// window opens and closes. It looks every 0.05 s of game time, not every frame,
// and not at all while the game is paused. Canvas elements under the pointer
// (list cards, item icons) come first and hide the table; with none, the
// colliders of the world layers (cards on the table and in the hand, cells and
// their covers).
#pragma once
#include "engine/Behaviour.h"
#include "engine/physics/LayerMask.h"
#include "framework/input/RayDetector.h"
#include "framework/input/UIRayDetector.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

class IHoverable;

class CardInfoChecker : public engine::Behaviour {
 public:
  engine::LayerMask layerMask = engine::LayerMask::Everything();
  engine::LayerMask worldLayerMask;
  Quillmoor::UIRayDetector rayDetector{engine::LayerMask::Everything()};
  Quillmoor::RayDetector worldDetector;
  float coolDownTime = 0.05f;
  float coolDownTimer = 0.0f;
  IHoverable* currentHoverable = nullptr;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void OnCardEnter(engine::GameObject* object);
  void OnCardExit(engine::GameObject* object);
  // The first hover target on the object or one of its parents (inactive ones
  // included); for a world object also on its children, since a cell carries
  // its cover below it.
  static IHoverable* ResolveHoverable(engine::GameObject* object);

 private:
  engine::Ref<engine::GameObject> currentObject_;
};

}  // namespace Game::UI
