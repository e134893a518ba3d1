/*
 * Flies picture copies of cards along random cubic arcs between two panel points. Each public call
 * settles a start point per card, makes a copy with MakeCopy and hands it to a routine, which
 * builds the curve, adds a trail and leaves a tween sequence running by itself. The curve is fixed
 * once built; from then on the sequence's progress alone places and turns the copy. The kill
 * handler releases the trail and destroys the copy, and copies_ holds references that go empty and
 * are swept when the next copy is made.
 */
#include "ui/CardTweenPanel.h"

#include <algorithm>
#include <cmath>

#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/Service.h"
#include "ui/UIOverlayTrail.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {
namespace {

using engine::Ref;
namespace tw = engine::tween;

// Sorts above the dialogue canvas (40) and the float texts (30), so a flying card passes over
// both.
constexpr int kFlightCanvasOrder = 45;

// The vec2 is a range: x is the lower bound, y the upper.
float Draw(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }

// Reuses a group already on the object, so MakeNonBlockingForRaycast and the fades of both
// animations work on the same one.
engine::ui::CanvasGroup* GroupOf(engine::GameObject* object) {
  auto* group = object->GetComponent<engine::ui::CanvasGroup>();
  return group ? group : object->AddComponent<engine::ui::CanvasGroup>();
}

// Places the copy on the curve at progress t and turns it towards the target.
void PlaceOnCurve(const Ref<UICardDriver>& copy, const CardTweenPanel::Curve& curve, float t) {
  // The copy can be destroyed while its tween still runs, so the reference is tested at each step.
  if (!copy) return;
  auto* rect = copy->gameObject()->GetComponent<engine::ui::RectTransform>();
  rect->SetAnchoredPosition(curve.At(t));
  float degrees = 0.0f;
  // Near the end HeadingAt gives no angle and the copy keeps its last rotation, since a vanishing
  // vector has no steady direction.
  if (CardTweenPanel::HeadingAt(curve, t, degrees)) copy->transform().SetLocalEulerAngles(glm::vec3(0, 0, degrees));
}

}  // namespace

// The pairs follow CurveRanges: k0, A, k1, k2, b1, b2, a1, a2, e1, e2. A k0 of 0 leaves just the
// small e1 and e2 offsets, a nearly straight flight; at the upper bounds C1 stands off the line by
// 1.0 * 0.48 * 1.25 + 0.09 = 0.69 of the distance, before clamping.
const CardTweenPanel::CurveRanges CardTweenPanel::EnterPileRanges{
    {0.0f, 1.0f},   {0.22f, 0.48f},  {0.8f, 1.25f},   {0.3f, 0.85f},  {0.2f, 0.36f},
    {0.62f, 0.84f}, {-0.05f, 0.08f}, {-0.08f, 0.05f}, {0.01f, 0.09f}, {0.01f, 0.07f}};
const CardTweenPanel::CurveRanges CardTweenPanel::ShuffleRanges{
    {0.35f, 1.0f},  {0.18f, 0.42f},  {0.85f, 1.2f},   {0.35f, 0.9f},  {0.22f, 0.38f},
    {0.62f, 0.82f}, {-0.04f, 0.06f}, {-0.06f, 0.04f}, {0.01f, 0.08f}, {0.01f, 0.06f}};

// The weights add up to 1 for t from 0 to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and 1
// just S and E remain, so a flight begins and lands on the points given.
glm::vec2 CardTweenPanel::Curve::At(float t) const {
  const float u = 1.0f - t;
  return u * u * u * S + 3.0f * u * u * t * C1 + 3.0f * u * t * t * C2 + t * t * t * E;
}

CardTweenPanel* CardTweenPanel::CreateOnCanvas(engine::Transform& parent) {
  engine::GameObject* holder = engine::GameObject::Create("CardFlights", &parent);
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(*holder, kFlightCanvasOrder);
  engine::GameObject* object = engine::GameObject::Create("CardTweenPanel", &canvas->transform());
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(PanelSize);
  // The smaller ratio keeps the whole 800 by 450 panel inside the reference size without
  // distorting it; a reference of 1600 by 1000 would give min(2, 2.22) = 2.
  const float fit = std::min(Kit::ReferenceSize.x / PanelSize.x, Kit::ReferenceSize.y / PanelSize.y);
  object->transform().SetLocalScale(glm::vec3(fit, fit, 1.0f));
  return object->AddComponent<CardTweenPanel>();
}

void CardTweenPanel::OnEnable() { Quillmoor::Service<Game::Scene::Battle::ICardTweenPanel>::Register(this); }
void CardTweenPanel::OnDisable() { Quillmoor::Service<Game::Scene::Battle::ICardTweenPanel>::Unregister(this); }

// Three cards about x = 400 start at 300, 400 and 500, and a single card on the centre itself.
// From six up index plays no part and each call draws two random numbers.
glm::vec2 CardTweenPanel::GetStartPosByCount(int index, int count, glm::vec2 centerPos) {
  if (count < 6)
    return {centerPos.x - static_cast<float>(count - 1) * 100.0f * 0.5f + static_cast<float>(index) * 100.0f,
            centerPos.y};
  return centerPos + RandomAddtionPos(200, 100);
}

glm::vec2 CardTweenPanel::RandomAddtionPos(int rangeX, int rangeY) {
  // Separate statements fix the order of the draws, x before y, which a seeded run needs in order
  // to repeat.
  const int x = engine::Random::Range(-rangeX, rangeX);
  const int y = engine::Random::Range(-rangeY, rangeY);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Limits each axis by itself. Just the control points go through here; a Bezier curve stays within
// the hull of its four points, so with both ends inside the box the whole arc stays inside.
glm::vec2 CardTweenPanel::ClampControlPoint(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
  for (int i = 0; i < 2; ++i) {
    if (p[i] < min[i]) p[i] = min[i];
    else if (p[i] > max[i]) p[i] = max[i];
  }
  return p;
}

CardTweenPanel::Curve CardTweenPanel::BuildCurve(glm::vec2 start, glm::vec2 end, const CurveRanges& r,
                                                 glm::vec2 clampMin, glm::vec2 clampMax) {
  Curve curve;
  curve.S = start;
  curve.E = end;
  const glm::vec2 delta = end - start;
  const float d = glm::length(delta);
  // With equal ends the direction becomes zero instead of a division by zero.
  const glm::vec2 u = d > 0.0f ? delta / d : glm::vec2(0.0f);
  // One side serves both control points, and the k, A and e ranges hold no negative values, so the
  // arc bows one way and not in an S.
  const float side = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
  const glm::vec2 n = side * glm::vec2(-u.y, u.x);
  // Each number is drawn in a statement of its own. Reordering, skipping or merging draws changes
  // every later result of the shared generator for the same seed.
  const float k0 = Draw(r.k0);
  const float A = Draw(r.A) * d;
  const float k1 = Draw(r.k1);
  const float k2 = Draw(r.k2);
  const float b1 = std::clamp(Draw(r.b1), 0.0f, 1.0f);
  const float b2 = std::clamp(Draw(r.b2), 0.0f, 1.0f);
  const float a1 = Draw(r.a1) * d;
  const float a2 = Draw(r.a2) * d;
  const float e1 = Draw(r.e1) * d;
  const float e2 = Draw(r.e2) * d;
  // b1 places the point along the line, a1 shifts it along and the last term pushes it sideways.
  // From (0,0) to (100,0) with b1 = 0.25, a1 = 0, k0 = 0.5, A = 40, k1 = 1, e1 = 5 and side 1, C1
  // is (25, 25).
  curve.C1 = ClampControlPoint(start + b1 * delta + a1 * u + (k0 * A * k1 + e1) * n, clampMin, clampMax);
  curve.C2 = ClampControlPoint(start + b2 * delta + a2 * u + (k0 * A * k2 + e2) * n, clampMin, clampMax);
  return curve;
}

bool CardTweenPanel::HeadingAt(const Curve& curve, float t, float& degrees) {
  const glm::vec2 remaining = curve.E - curve.At(t);
  // The test is on the squared distance, so the heading stops about 0.03 units short of E.
  if (glm::dot(remaining, remaining) <= 0.001f) return false;
  // The 90 degrees come off because an unrotated card points up: a target straight above gives 0,
  // one to the right gives -90.
  float phi = glm::degrees(std::atan2(remaining.y, remaining.x)) - 90.0f;
  // Brings the angle into -180 to 180 so the card turns the short way; -225 becomes 135.
  phi = std::remainder(phi, 360.0f);
  // Smooth step from 0 to 1: at t = 0.5 it is 0.5, so a heading of -90 turns the card by -45.
  const float w = 3.0f * t * t - 2.0f * t * t * t;
  degrees = phi * w;
  return true;
}

bool CardTweenPanel::PanelPointOf(const glm::vec3& world, glm::vec2& point) {
  auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    // Without a main camera the flight still runs, from the middle of the panel.
    point = ListCentre;
    return true;
  }
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  // The floor of 1 keeps the division defined for a camera without pixels. A point at 960 of 1920
  // pixels lands at half the panel's width, 400.
  const glm::vec2 pixels = glm::max(glm::vec2(camera->pixelSize()), glm::vec2(1.0f));
  point = glm::vec2(screen) / pixels * rect->size();
  return true;
}

void CardTweenPanel::MakeNonBlockingForRaycast(engine::GameObject* root) {
  engine::ui::CanvasGroup* group = GroupOf(root);
  // The group shuts out the copy as a whole, and the loop also switches off each graphic found
  // below it.
  group->blocksRaycasts = false;
  group->interactable = false;
  for (auto* graphic : root->GetComponentsInChildren<engine::ui::Graphic>(true)) graphic->raycastTarget = false;
}

// Gives null when the factory makes no driver; callers must then start no flight.
UICardDriver* CardTweenPanel::MakeCopy(const CardPtr& card, glm::vec2 start, float scale) {
  UICardDriver* copy = Game::Cards::CardFactory::CreateUICardDriver(card);
  if (!copy) return nullptr;
  copy->transform().SetParent(&transform(), false);
  copy->transform().SetLocalScale(glm::vec3(scale));
  auto* rect = engine::ui::EnsureRect(copy->gameObject());
  // Anchoring to the lower left corner makes the anchored position equal to the panel coordinates
  // used by the curve.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetAnchoredPosition3D(glm::vec3(start, 0.0f));
  MakeNonBlockingForRaycast(copy->gameObject());
  // Sweeping here keeps the list from growing over a long battle, as nothing removes an entry on
  // landing.
  std::erase_if(copies_, [](const Ref<UICardDriver>& c) { return !c; });
  copies_.emplace_back(copy);
  return copy;
}

UIOverlayTrail* CardTweenPanel::CreateTrail(engine::ui::RectTransform* targetRect) {
  // The trail hangs beside the copy and not under it, so it takes on neither the copy's scale nor
  // its rotation.
  engine::Transform* parent = trailRoot ? trailRoot.Get() : &transform();
  engine::GameObject* object = engine::GameObject::Create("CardTrail", parent);
  engine::ui::EnsureRect(object)->StretchToParent();
  auto* trail = object->AddComponent<UIOverlayTrail>();
  trail->Setup(targetRect, trailWidth, trailLifetime, trailSampleInterval, trailColor);
  return trail;
}

void CardTweenPanel::CardEnterPileTween(const CardPtr& card, glm::vec2 startAnchoredPos, glm::vec2 targetPos,
                                        float startDelay) {
  CardEnterPileTweenCoroutine(card, startAnchoredPos, targetPos, startDelay);
}

void CardTweenPanel::CardEnterPileTween(const CardPtr& card, glm::vec3 startWorldPos, glm::vec2 targetPos,
                                        float startDelay) {
  glm::vec2 start;
  if (PanelPointOf(startWorldPos, start)) CardEnterPileTweenCoroutine(card, start, targetPos, startDelay);
}

// Start points are worked out before the card is tested, so a null card keeps its gap in the row
// and, from six cards up, still uses its two random numbers.
void CardTweenPanel::CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec2 targetPos) {
  const int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i)
    CardEnterPileTweenCoroutine(cards[i], GetStartPosByCount(i, n), targetPos, ListStartDelay);
}

void CardTweenPanel::CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec3 startWorldPos, glm::vec2 targetPos,
                                        float startDelay) {
  glm::vec2 centre;
  if (cards.empty() || !PanelPointOf(startWorldPos, centre)) return;
  const int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i)
    CardEnterPileTweenCoroutine(cards[i], GetStartPosByCount(i, n, centre), targetPos, startDelay);
}

// A null card, or one without a copy, is skipped without a word.
void CardTweenPanel::CardEnterPileTweenCoroutine(const CardPtr& card, glm::vec2 startPos, glm::vec2 targetPos,
                                                 float startDelay) {
  UICardDriver* copy = card ? MakeCopy(card, startPos, 1.0f) : nullptr;
  if (copy) StartCoroutine(CardEnterPileTweenAnimation(Ref<UICardDriver>(copy), startPos, targetPos, startDelay));
}

void CardTweenPanel::CardShuffleFlyTweenCoroutine(const CardPtr& card, glm::vec2 startPos, glm::vec2 endPos,
                                                  float flyDuration, float cardSize, float maxAlpha, float minAlpha,
                                                  float startDelay) {
  UICardDriver* copy = card ? MakeCopy(card, startPos, cardSize) : nullptr;
  if (copy)
    StartCoroutine(CardShuffleFlyAnimation(Ref<UICardDriver>(copy), startPos, endPos, flyDuration, cardSize, maxAlpha,
                                           minAlpha, startDelay));
}

engine::Routine CardTweenPanel::CardEnterPileTweenAnimation(Ref<UICardDriver> copy, glm::vec2 start, glm::vec2 end,
                                                            float startDelay) {
  if (!copy) co_return;
  // Too short to fly: the copy goes at once and no curve numbers are drawn.
  if (glm::length(end - start) < 0.001f) {
    engine::Destroy(copy->gameObject());
    co_return;
  }
  const Curve curve = BuildCurve(start, end, EnterPileRanges, bezierControlClampMin, bezierControlClampMax);
  engine::Transform& t = copy->transform();
  t.SetLocalEulerAngles(glm::vec3(0.0f));
  Ref<engine::ui::CanvasGroup> group(GroupOf(copy->gameObject()));
  group->SetAlpha(1.0f);
  // Starts at 0.72, replacing the scale from MakeCopy. The later 1.008, 0.9 and 0.18 are 1.12, 1
  // and 0.2 times CardScale written out, so they must be changed along with it.
  t.SetLocalScale(glm::vec3(0.8f * CardScale));
  Ref<UIOverlayTrail> trail(CreateTrail(copy->gameObject()->GetComponent<engine::ui::RectTransform>()));

  auto sequence = tw::MakeSequence();
  sequence->AppendInterval(0.03f);
  sequence->Append(tw::ScaleTo(t, 1.008f, 0.14f)->SetEase(tw::Ease::OutBack).shared_from_this());
  sequence->Append(tw::ScaleTo(t, 0.9f, 0.08f)->SetEase(tw::Ease::OutQuad).shared_from_this());
  // The wait comes after the pop, so the card rests at full size before leaving. Gameplay counts
  // on the total: 0.03 + 0.14 + 0.08 + startDelay + 1.0.
  sequence->AppendInterval(startDelay);
  sequence->Append(tw::Float(0.0f, 1.0f, 1.0f, [copy, curve](float p) { PlaceOnCurve(copy, curve, p); })
                       ->SetEase(tw::Ease::InOutSine)
                       .shared_from_this());
  // Join runs this alongside the flight just appended. Halfway through, the scale is already near
  // 0.27 while the alpha is still 0.75.
  sequence->Join(tw::ScaleTo(t, 0.18f, 1.0f)->SetEase(tw::Ease::OutCubic).shared_from_this());
  sequence->Join(tw::Float(1.0f, 0.0f, 1.0f,
                           [group](float a) {
                             if (group) group->SetAlpha(a);
                           })
                     ->SetEase(tw::Ease::InQuad)
                     .shared_from_this());
  sequence->SetTarget(copy.Get());
  // Landing and being cut short share this cleanup. Both references are tested, as either object
  // may already be gone.
  sequence->OnKill([copy, trail] {
    if (trail) trail->StopAndRelease();
    if (copy) engine::Destroy(copy->gameObject());
  });
}

engine::Routine CardTweenPanel::CardShuffleFlyAnimation(Ref<UICardDriver> copy, glm::vec2 start, glm::vec2 end,
                                                        float flyDuration, float cardSize, float maxAlpha,
                                                        float minAlpha, float startDelay) {
  if (!copy) co_return;
  if (glm::length(end - start) < 0.001f) {
    engine::Destroy(copy->gameObject());
    co_return;
  }
  const Curve curve = BuildCurve(start, end, ShuffleRanges, bezierControlClampMin, bezierControlClampMax);
  copy->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  copy->transform().SetLocalScale(glm::vec3(cardSize));
  Ref<engine::ui::CanvasGroup> group(GroupOf(copy->gameObject()));
  group->SetAlpha(minAlpha);
  Ref<UIOverlayTrail> trail(CreateTrail(copy->gameObject()->GetComponent<engine::ui::RectTransform>()));

  auto sequence = tw::MakeSequence();
  if (startDelay > 0.0f) sequence->AppendInterval(startDelay);
  sequence->Append(tw::Float(0.0f, 1.0f, flyDuration,
                             [copy, curve, group, minAlpha, maxAlpha](float p) {
                               PlaceOnCurve(copy, curve, p);
                               // A half sine lifts the alpha from minAlpha to maxAlpha at
                               // mid-flight and back. The clamp removes the tiny negative value
                               // rounding can leave at p = 1.
                               const float glow = std::max(0.0f, std::min(1.0f, std::sin(3.14159265f * p)));
                               if (group) group->SetAlpha(minAlpha + glow * (maxAlpha - minAlpha));
                             })
                       ->SetEase(tw::Ease::InOutQuad)
                       .shared_from_this());
  sequence->SetTarget(copy.Get());
  sequence->OnKill([copy, trail] {
    if (trail) trail->StopAndRelease();
    if (copy) engine::Destroy(copy->gameObject());
  });
}

void CardTweenPanel::CardShuffleFlyTween(const std::vector<CardPtr>& cards, glm::vec2 startPos, glm::vec2 endPos,
                                         float flyDuration, float cardSize, float maxAlpha, float minAlpha) {
  // Card i leaves i * 0.03 s after the first; a null card keeps its slot.
  for (size_t i = 0; i < cards.size(); ++i)
    CardShuffleFlyTweenCoroutine(cards[i], startPos, endPos, flyDuration, cardSize, maxAlpha, minAlpha,
                                 static_cast<float>(i) * ShuffleFlyStagger);
}

engine::Routine CardTweenPanel::CardShuffleFlyTweenRoutine(std::vector<CardPtr> cards, glm::vec2 startPos,
                                                           glm::vec2 endPos, float flyDuration, float cardSize,
                                                           float maxAlpha, float minAlpha) {
  // Must come before size() - 1, which would wrap around for an empty list.
  if (cards.empty()) co_return;
  CardShuffleFlyTween(cards, startPos, endPos, flyDuration, cardSize, maxAlpha, minAlpha);
  // Waits for the last card to land: five cards flying 0.4 s take 0.4 + 4 * 0.03 = 0.52 s.
  co_await engine::WaitSeconds{flyDuration + static_cast<float>(cards.size() - 1) * ShuffleFlyStagger};
}

// Copies already marked for destruction are left out, though their references may still be valid.
std::vector<UICardDriver*> CardTweenPanel::FlyingCopies() const {
  std::vector<UICardDriver*> out;
  for (const auto& copy : copies_)
    if (copy && !copy->gameObject()->IsDestroyRequested()) out.push_back(copy.Get());
  return out;
}

int CardTweenPanel::ActiveFlightCount() const { return static_cast<int>(FlyingCopies().size()); }

}  // namespace Game::UI
