/*
 * Lets hover and clicks act only on a living card in the hand. Hovering moves the driver's view
 * and not this object's own transform, and a click either hands the driver to the display state or
 * plays the refusal.
 */
#include "battle/CardClickReceiver.h"

#include "battle/BattleManager.h"
#include "battle/states/StateDisplay.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Scene::Battle {

using Game::Cards::CardStateType;

Game::Cards::CardStateType CardClickReceiver::state() const {
  return driver ? driver->cardStateType : CardStateType::Default;
}

bool CardClickReceiver::IsInHand() const { return driver && !driver->IsDead() && state() == CardStateType::InHand; }

void CardClickReceiver::OnPointerEnter(float MoveDirScale) {
  if (!IsInHand()) return;
  if (engine::Transform* view = driver->ViewTransform()) {
    // Ends the slide in progress, so that enter and exit tweens do not pull the view two ways.
    engine::tween::Tweens::Kill(view);
    engine::tween::LocalMoveTo(*view, PointerEnterLocalMoveDir * MoveDirScale, PointerEnterDuration);
  }
}

void CardClickReceiver::OnPointerExit() {
  if (!IsInHand()) return;
  if (engine::Transform* view = driver->ViewTransform()) {
    engine::tween::Tweens::Kill(view);
    engine::tween::LocalMoveTo(*view, glm::vec3(0.0f), PointerExitDuration);
  }
}

void CardClickReceiver::OnLeftClick() {
  if (!IsInHand()) return;
  if (driver->IsAbleToDisplay()) {
    BattleManager* manager = BattleManager::Instance();
    if (!manager) return;
    // The driver is set on the state the switch returns, so the switch must come first; if it
    // returns null, no card is picked.
    if (auto* display = manager->GetFSM().SwitchState<StateDisplay>(true)) display->Set(driver);
    return;
  }
  driver->ShakeView();
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition("error", transform().position(), 1.0f, 1.0f);
}

}  // namespace Game::Scene::Battle
