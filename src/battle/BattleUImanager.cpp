/*
 * Drives the battle panel through setters and scene references that are checked before use, so a
 * HUD with some parts unset still works. The fade and the hiding of the banner finish after the
 * call that started them, so both hold engine::Ref handles. Fades are keyed by the canvas group,
 * which lets a new fade, or the stopper, end a running one.
 */
#include "battle/BattleUImanager.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/GameManager.h"

namespace Game::Scene::Battle {

void CanvasGroupFadeStopper::OnDisable() {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) engine::tween::Tweens::Kill(group);
}

void BattleUImanager::Start() {
  if (canvasGroup && !canvasGroup->gameObject()->GetComponent<CanvasGroupFadeStopper>())
    canvasGroup->gameObject()->AddComponent<CanvasGroupFadeStopper>();
}

void BattleUImanager::FadeEnterOrQuit(bool IsActive) {
  engine::ui::CanvasGroup* group = canvasGroup;
  if (!group) return;
  // Without this, an older fade would go on writing the same alpha against the new one.
  engine::tween::Tweens::Kill(group);
  engine::Ref<engine::ui::CanvasGroup> live(group);
  auto getter = [live] { return live ? live->alpha() : 0.0f; };
  auto setter = [live](float value) {
    if (live) live->SetAlpha(value);
  };
  // Fading in restarts from 0; fading out starts at the current alpha, for example from 0.4 down
  // to 0.
  if (IsActive) group->SetAlpha(0.0f);
  engine::tween::To(getter, setter, IsActive ? 1.0f : 0.0f, FadeSeconds)->SetTarget(group);
  group->interactable = IsActive;
}

void BattleUImanager::SetSunCountText(int currentSunCount, int maxSunCount) {
  if (SunCountText) SunCountText(ISunUIRenderer::Format(currentSunCount, maxSunCount));
}

void BattleUImanager::SetPileText(const TextSetter& setter, int count) {
  if (setter) setter(std::to_string(count));
}

void BattleUImanager::SunCountTextFlash() {
  if (SunCountFlash) SunCountFlash();
}

void BattleUImanager::SetEndTurnButton(bool isAble) {
  if (engine::GameObject* button = EndTurnButton.Get()) button->SetActive(isAble);
}

void BattleUImanager::ShowEnemyTurnStartUI() {
  engine::GameObject* banner = EnemyTurnStartUI.Get();
  if (!banner) return;
  banner->SetActive(true);
  engine::Ref<engine::GameObject> live(banner);
  if (auto* manager = Quillmoor::GameManager::Instance())
    manager->Delay(EnemyTurnBannerSeconds, [live] {
      if (live) live->SetActive(false);
    });
}

}  // namespace Game::Scene::Battle
