#include "ui/CardTweenPanel.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Service.h"

namespace Game::UI {

void CardTweenPanel::OnEnable() { Quillmoor::Service<Game::Scene::Battle::ICardTweenPanel>::Register(this); }
void CardTweenPanel::OnDisable() { Quillmoor::Service<Game::Scene::Battle::ICardTweenPanel>::Unregister(this); }

glm::vec2 CardTweenPanel::ScreenPointOf(const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return ListCentre;
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

std::vector<glm::vec2> CardTweenPanel::SpreadAround(glm::vec2 centre, size_t count) {
  std::vector<glm::vec2> points;
  for (size_t i = 0; i < count; ++i)
    points.push_back({centre.x + ListSpacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f), centre.y});
  return points;
}

void CardTweenPanel::Fly(const char* name, glm::vec2 from, glm::vec2 to, float delay, float duration, float startScale,
                         float, float) {
  engine::GameObject* shell = engine::GameObject::Create(name, &transform());
  shell->transform().SetLocalPosition(glm::vec3(from, 0.0f));
  shell->transform().SetLocalScale(glm::vec3(startScale));
  engine::Ref<engine::GameObject> shellRef(shell);
  engine::tween::LocalMoveTo(shell->transform(), glm::vec3(to, 0.0f), duration)
      ->SetDelay(delay)
      .SetEase(engine::tween::Ease::InOutSine)
      .OnComplete([shellRef] {
        if (auto* live = shellRef.Get()) engine::Destroy(live);
      });
}

void CardTweenPanel::CardEnterPileTween(const CardPtr& card, glm::vec2 startAnchoredPos, glm::vec2 targetPos,
                                        float startDelay) {
  if (!card) return;
  Fly("CardFlight", startAnchoredPos, targetPos, startDelay, CardFlySeconds, 1.0f, 1.0f, 1.0f);
}

void CardTweenPanel::CardEnterPileTween(const CardPtr& card, glm::vec3 startWorldPos, glm::vec2 targetPos,
                                        float startDelay) {
  CardEnterPileTween(card, ScreenPointOf(startWorldPos), targetPos, startDelay);
}

void CardTweenPanel::CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec2 targetPos) {
  const auto starts = SpreadAround(ListCentre, cards.size());
  for (size_t i = 0; i < cards.size(); ++i) CardEnterPileTween(cards[i], starts[i], targetPos, ListStartDelay);
}

void CardTweenPanel::CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec3 startWorldPos, glm::vec2 targetPos,
                                        float startDelay) {
  const auto starts = SpreadAround(ScreenPointOf(startWorldPos), cards.size());
  for (size_t i = 0; i < cards.size(); ++i) CardEnterPileTween(cards[i], starts[i], targetPos, startDelay);
}

engine::Routine CardTweenPanel::CardShuffleFlyTweenRoutine(std::vector<CardPtr> cards, glm::vec2 startPos,
                                                           glm::vec2 endPos, float flyDuration, float cardSize,
                                                           float maxAlpha, float minAlpha) {
  if (cards.empty()) co_return;
  for (size_t i = 0; i < cards.size(); ++i)
    Fly("CardBackFlight", startPos, endPos, static_cast<float>(i) * ShuffleStaggerSeconds, flyDuration, cardSize,
        maxAlpha, minAlpha);
  co_await engine::WaitSeconds{flyDuration + static_cast<float>(cards.size() - 1) * ShuffleStaggerSeconds};
}

int CardTweenPanel::ActiveFlightCount() const { return static_cast<int>(transform().childCount()); }

}  // namespace Game::UI
