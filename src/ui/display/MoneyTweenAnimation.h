// The coin shower of a money gain: a number of coins that grows with the amount
// (capped at maxVisualCoins) flies one after another from the start anchor to
// the money counter, each on its own arc, shrinking and fading as it lands. It
// listens for the money-gained message while enabled; nobody waits for it.
// Coins come from the object pool, prefilled so that a big gain makes nothing.
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
struct Sprite;
struct Template;
namespace ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

class MoneyTweenAnimation : public engine::Behaviour {
 public:
  using EaseCurve = std::function<float(float)>;
  static constexpr const char* CoinName = "MoneyFlyCoin";

  class CoinFlyItem : public engine::Behaviour {
   public:
    // The running flight.
    engine::tween::TweenPtr flyTween;
    engine::ui::RectTransform* rectTransform = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    struct Flight {
      glm::vec2 start{0.0f}, end{0.0f};
      float duration = 0.5f, arcHeight = 100.0f, sideOffset = 0.0f;
      float startScale = 0.75f, endScale = 0.3f;
      EaseCurve moveEase, scaleEase, fadeEase;
    };
    void Play(const Flight& flight, std::function<void(CoinFlyItem*)> onComplete);
    // The point of the flight's curve at progress t (0 to 1, after moveEase).
    static glm::vec2 CurvePoint(const Flight& flight, float t);

  };

  // anchors
  engine::Ref<engine::ui::RectTransform> flyTargetPos;
  engine::Ref<engine::ui::RectTransform> flyStartPos;
  engine::Ref<engine::ui::RectTransform> coinRoot;
  // visual
  std::shared_ptr<engine::Sprite> coinicon;
  glm::vec2 coinSize{36.0f, 36.0f};
  glm::vec2 spawnJitter{18.0f, 18.0f};
  glm::vec2 targetJitter{10.0f, 10.0f};
  float startScale = 0.75f;
  float endScale = 0.3f;
  // audio
  std::string coinAudioId;
  float coinAudioVolume = 0.9f;
  glm::vec2 coinAudioPitchRange{0.96f, 1.06f};
  float coinAudioMinInterval = 0.05f;
  // emission
  int minVisualCoins = 6;
  int maxVisualCoins = 40;
  int prewarmCount = 12;
  float emitInterval = 0.035f;
  float minEmissionDuration = 0.2f;
  float maxEmissionDuration = 1.8f;
  // flight
  float minFlyDuration = 0.45f;
  float maxFlyDuration = 0.9f;
  float minArcHeight = 80.0f;
  float maxArcHeight = 200.0f;
  float maxSideOffset = 120.0f;
  EaseCurve moveEase = [](float t) { return t * t * (3.0f - 2.0f * t); };
  EaseCurve scaleEase = [](float t) { return t * t * (3.0f - 2.0f * t); };
  EaseCurve fadeEase = [](float t) { return 1.0f - t; };

  const engine::Template* coinPrefab = nullptr;
  engine::ui::RectTransform* rootRect = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  double lastCoinAudioTime = -999.0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // How many coins an amount shows, the time they take to leave and the wait
  // between two of them.
  int VisualCoinCount(int amount) const;
  float EmissionDuration(int amount, int coins) const;
  float EmissionInterval(int amount, int coins) const;
  // Coins started by the last showers (for tests and the benchmark).
  int CoinsLaunched() const { return launched_; }

  engine::Routine OnMoneyGained(EventDefine_Game::OnPlayerGainMoney* message);

 private:
  engine::Routine Shower(int amount);
  void SpawnCoin();
  glm::vec2 AnchorPosition(engine::ui::RectTransform* anchor) const;
  void PlayCoinSound();
  int launched_ = 0;
};

}  // namespace Game::UI
