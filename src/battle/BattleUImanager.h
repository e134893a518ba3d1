// The battle's heads-up display as the battle drives it: the sun counter, the
// pile counts, the end-turn button, the enemy-turn banner and the fade of the
// whole panel. The flashing texts belong to the interface above the battle, so
// they are handed in as setters when the scene is built.
#pragma once
#include <functional>
#include <string>

#include "battle/ISunUIRenderer.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace Game::Scene::Battle {

// Stops every fade of the canvas group on its object when the object is disabled.
class CanvasGroupFadeStopper : public engine::Behaviour {
 public:
  void OnDisable() override;
};

class BattleUImanager : public engine::Behaviour, public ISunUIRenderer {
 public:
  static constexpr float FadeSeconds = 0.6f;
  static constexpr float EnemyTurnBannerSeconds = 1.0f;

  using TextSetter = std::function<void(const std::string&)>;
  TextSetter SunCountText;
  TextSetter DrawPileText;
  TextSetter DiscardPileText;
  // The counter's red flash; none when the display has no flash.
  std::function<void()> SunCountFlash;
  engine::ui::CanvasGroup* canvasGroup = nullptr;
  engine::Ref<engine::GameObject> EnemyTurnStartUI;
  engine::Ref<engine::GameObject> EndTurnButton;

  // Gives the canvas group's object a stopper of its fades, unless it has one:
  // a HUD disabled half-way through a fade stays as it was left.
  void Start() override;
  void FadeEnterOrQuit(bool IsActive);
  void SetSunCountText(int currentSunCount, int maxSunCount) override;
  void SetDrawPileText(int count) { SetPileText(DrawPileText, count); }
  void SetDiscardPileText(int count) { SetPileText(DiscardPileText, count); }
  void SunCountTextFlash();
  void SetEndTurnButton(bool isAble);
  void ShowEnemyTurnStartUI();

 private:
  static void SetPileText(const TextSetter& setter, int count);
};

}  // namespace Game::Scene::Battle
