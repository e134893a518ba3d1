/*
 * Runs a chest from the click to the way out. OnClickGift starts Opening, which shakes the chest,
 * gives the item, waits and calls Exit; Exit can also be called directly. IsOpen lets the chest
 * open once, and left_ lets the scene switch once.
 */
#include "run/scenes/chest/SceneChest.h"

#include "engine/GameObject.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "framework/camera/MainCameraMgr.h"
#include "run/RogueManager.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Scene {

void SceneChest::OnEnter() {
  ChildObjectEnterAnimation();
  if (VCamera) VCamera->priority = LiveCameraPriority;
}

engine::Routine SceneChest::OnBeginExit() {
  ChildObjectExitAnimation();
  if (VCamera) VCamera->priority = 0;
  co_return;
}

void SceneChest::OnClickGift() {
  if (IsOpen) return;
  IsOpen = true;
  StartCoroutine(Opening());
}

engine::Routine SceneChest::Opening() {
  if (GiftRoot) {
    engine::tween::ShakeSettings shake;
    shake.strength = glm::vec3(ShakeStrength);
    shake.vibrato = 10;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    engine::tween::ShakePosition(GiftRoot->transform(), ShakeSeconds, shake);
  }
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->GenerateImpulse(ImpulseStrength);
  // The item is given before the wait, so leaving during that half second does not lose it.
  if (auto* run = Game::Rogue::RogueManager::Instance()) run->AddRandomItemToPlayer();
  co_await engine::WaitSeconds{LeaveAfterSeconds};
  Exit();
}

void SceneChest::Exit() {
  // Leaving counts as opened, so a click on the chest during the switch gives no item.
  IsOpen = true;
  // One way on: a second press while the switch begins changes nothing.
  if (left_) return;
  left_ = true;
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
}

}  // namespace Game::Scene
