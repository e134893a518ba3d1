// The chest (scene type Chest): reached from a chest node of the map, or after
// an elite battle with the card choice queued behind it. Opening it gives one
// random item the player does not own, shakes it and leads on after a moment;
// leaving it unopened gives nothing. Either way it goes on along the chain,
// else to the map.
#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/scene/SceneBase.h"

namespace engine {
class VirtualCamera;
}

namespace Game::Scene {

class SceneChest : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;
  static constexpr float ShakeSeconds = 0.5f;
  static constexpr float ShakeStrength = 0.1f;
  static constexpr float ImpulseStrength = 1.0f;
  static constexpr float LeaveAfterSeconds = 0.5f;

  bool IsOpen = false;
  engine::Ref<engine::VirtualCamera> VCamera;
  engine::Ref<engine::GameObject> GiftRoot;

  engine::Routine OnBeginEnter() override { co_return; }
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

  void OnClickGift();
  void Exit();

 private:
  engine::Routine Opening();
  bool left_ = false;
};

// The chest object's click opens it.
class ChestGift : public engine::Behaviour, public engine::ui::IPointerClickHandler {
 public:
  engine::Ref<SceneChest> scene;
  void OnPointerClick(engine::ui::PointerEventData&) override {
    if (scene) scene->OnClickGift();
  }
};

}  // namespace Game::Scene
