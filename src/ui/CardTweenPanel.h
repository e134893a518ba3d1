// The canvas panel of card flights: when a card is gained, killed, made, drawn
// while the hand is full or shuffled back, a canvas copy of it flies along a
// random smooth arc (a cubic Bezier curve whose 11 random numbers come from the
// game's seeded generator) to the pile, trailing a fading ribbon
// (UIOverlayTrail). Only pictures move; no pile changes here, and the copies
// never catch the pointer. Flight coordinates are anchored positions under the
// panel from its lower left corner, in an 800 by 450 space scaled to the screen.
// Gameplay waits for some flights: an enter-pile flight lasts its start delay
// plus 1.25 s, a shuffle its flight time plus 0.03 s per further card.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "battle/IBattleUIServices.h"
#include "cards/describe/IDescriber.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Game::UI {

using Game::Scene::Battle::CardPtr;
class UICardDriver;
class UIOverlayTrail;

class CardTweenPanel : public Quillmoor::BaseMonoManager<CardTweenPanel>, public Game::Scene::Battle::ICardTweenPanel {
 public:
  static constexpr float CardScale = 0.9f;
  static constexpr float ShuffleFlyStagger = 0.03f;
  static constexpr float ListStartDelay = 1.0f;
  static inline const glm::vec2 ListCentre{400.0f, 230.0f};
  static inline const glm::vec2 PanelSize{800.0f, 450.0f};
  // The draws of one flight, in the order they are made.
  static constexpr int DrawsPerFlight = 11;

  // The ranges of the curve's random numbers; those marked "of d" are fractions
  // of the distance flown.
  struct CurveRanges {
    glm::vec2 k0, A, k1, k2, b1, b2, a1, a2, e1, e2;
  };
  static const CurveRanges EnterPileRanges;
  static const CurveRanges ShuffleRanges;

  struct Curve {
    glm::vec2 S{0.0f}, C1{0.0f}, C2{0.0f}, E{0.0f};
    glm::vec2 At(float t) const;
  };

  engine::Camera* uiCamera = nullptr;
  Game::UI::TransformRef trailRoot;
  float trailWidth = 12.0f;
  float trailLifetime = 0.22f;
  float trailSampleInterval = 0.02f;
  engine::Color trailColor{1.0f, 1.0f, 1.0f, 0.65f};
  glm::vec2 bezierControlClampMin{0.0f, 0.0f};
  glm::vec2 bezierControlClampMax{800.0f, 400.0f};

  // The panel on a screen canvas of its own under `parent`, above the scene's panels.
  static CardTweenPanel* CreateOnCanvas(engine::Transform& parent);

  // The ICardTweenPanel service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  void CardEnterPileTween(const CardPtr& card, glm::vec2 startAnchoredPos, glm::vec2 targetPos,
                          float startDelay) override;
  void CardEnterPileTween(const CardPtr& card, glm::vec3 startWorldPos, glm::vec2 targetPos, float startDelay) override;
  void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec2 targetPos) override;
  void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec3 startWorldPos, glm::vec2 targetPos,
                          float startDelay) override;
  engine::Routine CardShuffleFlyTweenRoutine(std::vector<CardPtr> cards, glm::vec2 startPos, glm::vec2 endPos,
                                             float flyDuration, float cardSize, float maxAlpha,
                                             float minAlpha) override;
  void CardShuffleFlyTween(const std::vector<CardPtr>& cards, glm::vec2 startPos, glm::vec2 endPos, float flyDuration,
                           float cardSize, float maxAlpha, float minAlpha);

  // Card copies in flight now; each goes when it lands.
  int ActiveFlightCount() const;
  std::vector<UICardDriver*> FlyingCopies() const;

  // Row of fewer than 6 cards 100 apart centred on the point; for more, a random scatter.
  static glm::vec2 GetStartPosByCount(int index, int count, glm::vec2 centerPos);
  static glm::vec2 GetStartPosByCount(int index, int count) { return GetStartPosByCount(index, count, ListCentre); }
  static glm::vec2 ClampControlPoint(glm::vec2 p, glm::vec2 min, glm::vec2 max);
  // Draws the 11 numbers (side first) and builds the arc from start to end.
  static Curve BuildCurve(glm::vec2 start, glm::vec2 end, const CurveRanges& ranges, glm::vec2 clampMin,
                          glm::vec2 clampMax);
  // The copy's z rotation at progress t heading for E: the remaining vector's
  // angle less 90 degrees, eased in by a smooth step; none when close.
  static bool HeadingAt(const Curve& curve, float t, float& degrees);
  static glm::vec2 RandomAddtionPos(int rangeX, int rangeY);

  // A point of the world seen by the main camera, in panel coordinates; false
  // when the panel is not a canvas rectangle.
  bool PanelPointOf(const glm::vec3& world, glm::vec2& point);

 private:
  UICardDriver* MakeCopy(const CardPtr& card, glm::vec2 start, float scale);
  static void MakeNonBlockingForRaycast(engine::GameObject* root);
  UIOverlayTrail* CreateTrail(engine::ui::RectTransform* targetRect);
  void CardEnterPileTweenCoroutine(const CardPtr& card, glm::vec2 startPos, glm::vec2 targetPos, float startDelay);
  void CardShuffleFlyTweenCoroutine(const CardPtr& card, glm::vec2 startPos, glm::vec2 endPos, float flyDuration,
                                    float cardSize, float maxAlpha, float minAlpha, float startDelay);
  engine::Routine CardEnterPileTweenAnimation(engine::Ref<UICardDriver> copy, glm::vec2 start, glm::vec2 end,
                                              float startDelay);
  engine::Routine CardShuffleFlyAnimation(engine::Ref<UICardDriver> copy, glm::vec2 start, glm::vec2 end,
                                          float flyDuration, float cardSize, float maxAlpha, float minAlpha,
                                          float startDelay);
  std::vector<engine::Ref<UICardDriver>> copies_;
};

}  // namespace Game::UI
