// The canvas panel of card flights: a card's picture flying from where it was
// made to a pile, and the card backs of a reshuffle. Gameplay waits for some of
// these, so the durations are fixed here even while the pictures stay plain.
#pragma once
#include <memory>
#include <vector>

#include "battle/IBattleUIServices.h"
#include "engine/Object.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

using Game::Scene::Battle::CardPtr;

class CardTweenPanel : public Quillmoor::BaseMonoManager<CardTweenPanel>, public Game::Scene::Battle::ICardTweenPanel {
 public:
  // The ICardTweenPanel service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  static constexpr float CardFlySeconds = 1.25f;
  static constexpr float ShuffleStaggerSeconds = 0.03f;
  static constexpr float ListStartDelay = 1.0f;
  static inline const glm::vec2 ListCentre{400.0f, 230.0f};
  static constexpr float ListSpacing = 60.0f;

  void CardEnterPileTween(const CardPtr& card, glm::vec2 startAnchoredPos, glm::vec2 targetPos,
                          float startDelay) override;
  void CardEnterPileTween(const CardPtr& card, glm::vec3 startWorldPos, glm::vec2 targetPos, float startDelay) override;
  void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec2 targetPos) override;
  void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec3 startWorldPos, glm::vec2 targetPos,
                          float startDelay) override;
  engine::Routine CardShuffleFlyTweenRoutine(std::vector<CardPtr> cards, glm::vec2 startPos, glm::vec2 endPos,
                                             float flyDuration, float cardSize, float maxAlpha,
                                             float minAlpha) override;

  // Flights under way now; each shell goes when it lands.
  int ActiveFlightCount() const;

  // Start points of a list of n cards spread around a centre.
  static std::vector<glm::vec2> SpreadAround(glm::vec2 centre, size_t count);
  static glm::vec2 ScreenPointOf(const glm::vec3& world);

 private:
  void Fly(const char* name, glm::vec2 from, glm::vec2 to, float delay, float duration, float startScale,
           float fromAlpha, float toAlpha);
};

}  // namespace Game::UI
