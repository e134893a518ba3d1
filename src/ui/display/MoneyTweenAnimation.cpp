/*
 * Turns a money-gained event into a timed stream of pooled coins. The handler starts a separate
 * routine, which derives a coin count and a spacing from the amount and spawns coins one by one.
 * Each coin gets its own randomised flight between the two anchors, converted into the root
 * rectangle's coordinates, and a single tween moves, scales and fades it. On landing the coin goes
 * back to the pool, so its tween must be finished with by then.
 */
#include "ui/display/MoneyTweenAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/LookRandom.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ObjectPool.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/Delegate.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::UI {

using Quillmoor::Event::EventMgrCoroutine;

// ----- one coin -----

glm::vec2 MoneyTweenAnimation::CoinFlyItem::CurvePoint(const Flight& f, float t) {
  // A cubic Bezier curve whose control points sit 28% and 72% along the straight line, raised by
  // the arc height and pushed sideways along the perpendicular p. The second gets less of both, so
  // the path bulges early and flattens towards the target. From (0,0) to (100,0) with arc 100 and
  // no side offset, the controls are (28,100) and (72,45), and t = 0.5 gives about (50,54).
  const glm::vec2 d = f.end - f.start;
  // Normalising a zero vector would give NaN, so nearly coincident ends fall back to straight up.
  const glm::vec2 u = glm::dot(d, d) > 0.001f ? glm::normalize(d) : glm::vec2(0.0f, 1.0f);
  const glm::vec2 p(-u.y, u.x);
  const glm::vec2 c1 = f.start + 0.28f * d + glm::vec2(0.0f, f.arcHeight) + f.sideOffset * p;
  const glm::vec2 c2 = f.start + 0.72f * d + glm::vec2(0.0f, 0.45f * f.arcHeight) + 0.35f * f.sideOffset * p;
  const float s = 1.0f - t;
  return s * s * s * f.start + 3.0f * s * s * t * c1 + 3.0f * s * t * t * c2 + t * t * t * f.end;
}

void MoneyTweenAnimation::CoinFlyItem::Play(const Flight& flight, std::function<void(CoinFlyItem*)> onComplete) {
  // Coins are reused, so a tween left from an earlier flight must not go on moving this one.
  if (flyTween) flyTween->Kill(false);
  Flight f = flight;
  f.duration = std::max(f.duration, 0.01f);
  if (rectTransform) {
    rectTransform->SetAnchoredPosition(f.start);
    rectTransform->transform().SetLocalScale(glm::vec3(f.startScale));
  }
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  // One tween in real time over the whole flight: the coin moves every frame and
  // the headless clock is woken only where the flight begins and ends.
  engine::Ref<CoinFlyItem> live(this);
  // The callbacks hold a Ref instead of a bare pointer, since the coin may be destroyed while the
  // tween still runs.
  flyTween = engine::tween::Float(0.0f, 1.0f, f.duration, [live, f](float t) {
    if (!live) return;
    const float move = f.moveEase ? f.moveEase(t) : t;
    const float scale = f.scaleEase ? f.scaleEase(t) : t;
    if (live->rectTransform) {
      live->rectTransform->SetAnchoredPosition(CurvePoint(f, move));
      live->rectTransform->transform().SetLocalScale(glm::vec3(f.startScale + scale * (f.endScale - f.startScale)));
    }
    if (live->canvasGroup) live->canvasGroup->SetAlpha(f.fadeEase ? f.fadeEase(t) : 1.0f - t);
  });
  // Progress has to stay linear here: the callback applies the separate move, scale and fade
  // curves to it, and another ease would be added on top of them.
  flyTween->SetEase(engine::tween::Ease::Linear);
  flyTween->SetUpdate(true);
  flyTween->SetTarget(this);
  flyTween->OnComplete([live, f, onComplete] {
    if (!live) return;
    if (live->rectTransform) {
      live->rectTransform->SetAnchoredPosition(f.end);
      live->rectTransform->transform().SetLocalScale(glm::vec3(f.endScale));
    }
    if (live->canvasGroup) live->canvasGroup->SetAlpha(0.0f);
    // The handle is dropped before the callback, which may pool the coin for its next flight.
    live->flyTween.reset();
    if (onComplete) onComplete(live.Get());
  });
}

// ----- the shower -----

namespace {

// The coin template made at run time: a picture that takes no pointer.
const engine::Template& RuntimeCoinTemplate(MoneyTweenAnimation& owner) {
  // Static because coinPrefab keeps this address after the call; the build function copies size
  // and icon, so it doesn't depend on the owner's lifetime.
  static engine::Template coin;
  coin.path = coin.name = MoneyTweenAnimation::CoinName;
  const glm::vec2 size = owner.coinSize;
  const auto icon = owner.coinicon;
  coin.build = [size, icon](engine::GameObject& root) {
    auto* rect = engine::ui::EnsureRect(&root);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    auto* image = root.AddComponent<engine::ui::Image>();
    if (icon) image->SetSprite(icon);
    else image->SetColor(engine::Color(1.0f, 0.82f, 0.2f, 1.0f));
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* group = root.AddComponent<engine::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* item = root.AddComponent<MoneyTweenAnimation::CoinFlyItem>();
    item->rectTransform = rect;
    item->canvasGroup = group;
  };
  return coin;
}

}  // namespace

void MoneyTweenAnimation::Awake() {
  rootRect = coinRoot ? coinRoot.Get() : engine::ui::EnsureRect(gameObject());
  for (engine::Transform* t = &transform(); t && !canvas; t = t->parent())
    canvas = t->gameObject()->GetComponent<engine::ui::Canvas>();
  if (!coinPrefab) coinPrefab = &RuntimeCoinTemplate(*this);
  // All coins are taken out before the first is returned; pushing each back at once would let the
  // pool hand out the same one again.
  std::vector<engine::GameObject*> warm;
  for (int i = 0; i < prewarmCount; ++i) warm.push_back(Quillmoor::ObjectPool::Instance().GetObject(*coinPrefab));
  for (engine::GameObject* coin : warm) Quillmoor::ObjectPool::Instance().PushObject(coin);
}

void MoneyTweenAnimation::OnEnable() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnPlayerGainMoney>(
      Quillmoor::Bind<&MoneyTweenAnimation::OnMoneyGained>(this), 0);
}

void MoneyTweenAnimation::OnDisable() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnPlayerGainMoney>(
      Quillmoor::Bind<&MoneyTweenAnimation::OnMoneyGained>(this));
}

int MoneyTweenAnimation::VisualCoinCount(int amount) const {
  // Small gains show one coin per unit, and zero or less shows none. Above that the count follows
  // three times the square root: 25 gives 15 coins, 100 gives 30, and from 170 on the default cap
  // of 40 holds.
  if (amount <= minVisualCoins) return std::max(amount, 0);
  const int n = static_cast<int>(std::ceil(3.0 * std::sqrt(static_cast<double>(amount))));
  return std::clamp(n, minVisualCoins, maxVisualCoins);
}

float MoneyTweenAnimation::EmissionDuration(int amount, int coins) const {
  if (coins < 2) return 0.0f;
  // The logarithm reaches full length at an amount of 999. For 100 with 30 coins, t is about 0.668
  // and the duration about 1.27 s, longer than the 29 gaps of 0.035 s (1.015 s) that set the lower
  // bound.
  const float t = std::clamp(static_cast<float>(std::log10(static_cast<double>(amount) + 1.0) / 3.0), 0.0f, 1.0f);
  return std::max(minEmissionDuration + t * (maxEmissionDuration - minEmissionDuration),
                  emitInterval * static_cast<float>(coins - 1));
}

float MoneyTweenAnimation::EmissionInterval(int amount, int coins) const {
  // One coin has no gap, and this also keeps the division below from dividing by zero. For 100 the
  // interval comes to about 0.044 s.
  if (coins < 2) return 0.0f;
  return std::max(emitInterval, EmissionDuration(amount, coins) / static_cast<float>(coins - 1));
}

engine::Routine MoneyTweenAnimation::OnMoneyGained(EventDefine_Game::OnPlayerGainMoney* message) {
  // The run does not wait for the shower: it runs on its own.
  if (message && message->Money > 0 && flyStartPos && flyTargetPos) StartCoroutine(Shower(message->Money));
  return {};
}

engine::Routine MoneyTweenAnimation::Shower(int amount) {
  const int coins = VisualCoinCount(amount);
  const float interval = EmissionInterval(amount, coins);
  for (int i = 0; i < coins; ++i) {
    SpawnCoin();
    // No wait follows the last coin; an emitInterval of zero or less releases the whole shower at
    // once.
    if (i + 1 < coins && emitInterval > 0.0f) co_await engine::WaitRealSeconds{interval};
  }
}

glm::vec2 MoneyTweenAnimation::AnchorPosition(engine::ui::RectTransform* anchor) const {
  if (!anchor || !rootRect) return {0.0f, 0.0f};
  // An overlay canvas is converted without a camera, other modes with the main one; both
  // conversions below must use the same choice.
  const engine::Camera* camera =
      canvas && canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay ? engine::Camera::main() : nullptr;
  const glm::vec2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, anchor->transform().position());
  glm::vec2 local(0.0f);
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rootRect, screen, camera, local);
  return local;
}

void MoneyTweenAnimation::SpawnCoin() {
  if (!coinPrefab || !rootRect) return;
  auto& pool = Quillmoor::ObjectPool::Instance();
  engine::GameObject* coin = pool.GetObject(*coinPrefab);
  auto* item = coin ? coin->GetComponent<CoinFlyItem>() : nullptr;
  // A pooled object without the coin component or its rectangle can't fly, so it is handed
  // straight back.
  if (!item || !item->rectTransform) {
    if (coin) pool.PushObject(coin);
    return;
  }
  // Parented to rootRect before the flight starts, because both end points are in that rectangle's
  // local space.
  coin->transform().SetParent(&rootRect->transform(), false);
  coin->transform().SetAsLastSibling();
  auto jitter = [](glm::vec2 range) {
    return glm::vec2(engine::LookRandom::Range(-range.x, range.x), engine::LookRandom::Range(-range.y, range.y));
  };
  CoinFlyItem::Flight flight;
  flight.start = AnchorPosition(flyStartPos.Get()) + jitter(spawnJitter);
  flight.end = AnchorPosition(flyTargetPos.Get()) + jitter(targetJitter);
  PlayCoinSound();
  flight.duration = engine::LookRandom::Range(minFlyDuration, maxFlyDuration);
  flight.arcHeight = engine::LookRandom::Range(minArcHeight, maxArcHeight);
  flight.sideOffset = engine::LookRandom::Range(-maxSideOffset, maxSideOffset);
  flight.startScale = startScale;
  flight.endScale = endScale;
  flight.moveEase = moveEase;
  flight.scaleEase = scaleEase;
  flight.fadeEase = fadeEase;
  ++launched_;
  // Captures nothing, so landing needs no live shower; the coin leaves the canvas before it enters
  // the pool.
  item->Play(flight, [](CoinFlyItem* landed) {
    landed->transform().SetParent(nullptr, false);
    Quillmoor::ObjectPool::Instance().PushObject(landed->gameObject());
  });
}

void MoneyTweenAnimation::PlayCoinSound() {
  if (coinAudioId.find_first_not_of(" \t") == std::string::npos) return;
  auto* sound = Quillmoor::Audio::Audio3DManager::Instance();
  // Coins can leave faster than the minimum sound gap (0.044 s against 0.05 s for a gain of 100),
  // so some fly silently. The time is recorded only when a sound is really requested.
  if (!sound || engine::Time::unscaledTime - lastCoinAudioTime < coinAudioMinInterval) return;
  lastCoinAudioTime = engine::Time::unscaledTime;
  sound->PlayAtPosition(coinAudioId, glm::vec3(0.0f), coinAudioVolume,
                        engine::LookRandom::Range(coinAudioPitchRange.x, coinAudioPitchRange.y));
}

}  // namespace Game::UI
