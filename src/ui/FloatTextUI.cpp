/*
 * Shows short rising, sinking or swaying texts over points of the world, for plain messages and
 * for changes of a buff. Requests go into one queue per target, with a shared queue for bare
 * points, and RunQueue spaces them out by TextSequenceInterval. A request whose turn has come
 * takes an element from the pool, and Init resets it, pins it to the world point and starts its
 * animation. When the text's tween completes, Finish hands the element back to the pool through
 * Recycle. Two positions add up: the element's root follows the world point, while the animation
 * moves the text beneath it.
 */
#include "ui/FloatTextUI.h"

#include <cmath>

#include "cards/CardSkillInfo.h"
#include "cards/buffs/CardBuff.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/LookRandom.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {
namespace {

using engine::GameObject;
using engine::Ref;

// Below the dialogue canvas (40) and the card flights (45).
constexpr int kFloatTextCanvasOrder = 30;
constexpr float kFontSize = 44.0f;
constexpr float kIconSize = 56.0f;
const glm::vec2 kShadowOffset{3.0f, -3.0f};

// Builds the template that Awake loads and CreateElement copies. The text and the icon are
// siblings under the root, so the text's motion does not carry the icon along.
void BuildElement(GameObject& root) {
  auto* rect = engine::ui::EnsureRect(&root);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({360.0f, 80.0f});
  auto* element = root.AddComponent<BuffUIElement>();

  GameObject* textObject = GameObject::Create("Text", &root.transform());
  engine::ui::EnsureRect(textObject)->SetSizeDelta({360.0f, 80.0f});
  // As a child of the text the shadow inherits its pop and rise, and the animations need to move
  // one rect only.
  GameObject* shadowObject = GameObject::Create("Shadow", &textObject->transform());
  auto* shadowRect = engine::ui::EnsureRect(shadowObject);
  shadowRect->StretchToParent();
  shadowRect->SetAnchoredPosition(kShadowOffset);
  for (GameObject* object : {shadowObject, textObject}) {
    auto* text = object->AddComponent<engine::ui::Text>();
    text->fontSize = kFontSize;
    text->bold = true;
    text->wrap = false;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
  }
  // The shadow is drawn first: it is the text's child, so it must go first.
  element->text = textObject->GetComponent<engine::ui::Text>();
  element->shadow = shadowObject->GetComponent<engine::ui::Text>();

  GameObject* iconObject = GameObject::Create("Icon", &root.transform());
  auto* iconRect = engine::ui::EnsureRect(iconObject);
  iconRect->SetSizeDelta({kIconSize, kIconSize});
  iconRect->SetAnchoredPosition({-140.0f, 0.0f});
  auto* icon = iconObject->AddComponent<engine::ui::Image>();
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  element->icon = icon;
}

// The fade of a text at time t of its life: in over `in`, held, out over `out`.
float FadeAt(float t, float in, float hold, float out) {
  // With 0.2, 1.0 and 0.2 the alpha is 0.5 at 0.1 s, 1 until 1.2 s, 0.5 at 1.3 s and 0 from 1.4 s.
  // The result never drops below 0, however long the tween runs on.
  if (t < in) return t / in;
  if (t < in + hold) return 1.0f;
  return std::max(0.0f, 1.0f - (t - in - hold) / out);
}

// Popped to 2 at the start, down to 1.2 over 0.3 s.
float PopAt(float t) { return t >= 0.3f ? 1.2f : 2.0f - 0.8f * (t / 0.3f); }

// Without a host there is no pool to return to, so the element is destroyed instead.
void Finish(const Ref<BuffUIElement>& element) {
  if (!element) return;
  if (FloatTextUI* host = FloatTextUI::Instance()) host->Recycle(element.Get());
  else engine::Destroy(element->gameObject());
}

// One text's whole motion as a single tween: its fade, its pop and its rise
// (or fall) are all functions of the time since it started, so the frames
// between its start and end hold no step of their own.
engine::Routine Straight(BuffUIElement* element, float y, float duration) {
  Ref<BuffUIElement> live(element);
  Ref<engine::ui::RectTransform> rect(element->TextRect());
  // The fade needs 1.4 s, so a shorter motion is padded: a 1 s fall arrives at 1 s and stays there
  // while the text fades out.
  const float length = std::max(duration, 1.4f);
  // Running from 0 to length in length seconds with linear easing makes t the elapsed seconds;
  // another ease would bend the fade, the pop and the rise together.
  auto motion = engine::tween::Float(0.0f, length, length, [live, rect, y, duration](float t) {
    if (!live || !rect) return;
    live->SetTextAlpha(FadeAt(t, 0.2f, 1.0f, 0.2f));
    rect->transform().SetLocalScale(glm::vec3(PopAt(t)));
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y * std::min(1.0f, t / duration)});
  });
  // Handed back when the tween ends, without a routine waking to see it end.
  motion->SetEase(engine::tween::Ease::Linear).SetTarget(element->Text()).OnComplete([live] { Finish(live); });
  co_return;
}

// A buff held by its card's skill list is watched so that one taken off before
// its text's turn shows nothing; a buff held by no one is trusted as it is.
struct WatchedBuff {
  std::weak_ptr<Game::Cards::Skill::CardSkillBase> weak;
  bool watched = false;
};
WatchedBuff BuffOwner(Game::Cards::Buff::CardBuff* buff) {
  WatchedBuff owner;
  // weak_from_this gives an empty pointer when no shared_ptr owns the buff, and that is how the
  // two cases are told apart.
  owner.weak = buff->weak_from_this();
  owner.watched = !owner.weak.expired();
  return owner;
}
// Says yes for an unwatched buff without checking anything, so whoever queues such a buff must
// keep it alive until its text has been shown.
bool BuffAlive(const WatchedBuff& owner) { return !owner.watched || !owner.weak.expired(); }

}  // namespace

// ---- animations ----

engine::Routine FloatTextUtils::Anim_TextUp(BuffUIElement* element) { return Straight(element, 70.0f, 1.5f); }
engine::Routine FloatTextUtils::Anim_TextDown(BuffUIElement* element) { return Straight(element, -50.0f, 1.0f); }

engine::Routine FloatTextUtils::Anim_TextWaveUp(BuffUIElement* element) {
  Ref<BuffUIElement> live(element);
  Ref<engine::ui::RectTransform> rect(element->TextRect());
  const glm::vec2 start = RandomAddtionPos(30, 30);
  rect->SetAnchoredPosition(start);
  // A random phase keeps texts shown together from swaying in step.
  const float phase = engine::LookRandom::Range(0.0f, 100.0f);
  // The sway runs on real time, unaffected by the game's time scale, as one tween.
  auto motion = engine::tween::Float(0.0f, 2.0f, 2.0f, [live, rect, start, phase](float t) {
    if (!live || !rect) return;
    // 0.2 + 0.6 + 1.2 fills the tween's 2 s exactly, so the text vanishes just as it is handed
    // back.
    live->SetTextAlpha(FadeAt(t, 0.2f, 0.6f, 1.2f));
    rect->transform().SetLocalScale(glm::vec3(PopAt(t)));
    // The sway is 20 units to either side of the element's middle and covers 12 radians, nearly
    // two swings. The height runs from the random start to 50: starting at -10 it is at 20 after 1
    // s.
    rect->SetAnchoredPosition({20.0f * std::sin(phase + 6.0f * t), start.y + (50.0f - start.y) * (t / 2.0f)});
  });
  // The text is the tween's target, and through it ResetState can kill the motion.
  motion->SetEase(engine::tween::Ease::Linear).SetUpdate(true).SetTarget(element->Text()).OnComplete([live] {
    Finish(live);
  });
  co_return;
}

// TextUp also serves as the fallback for a value with no case of its own.
FloatTextAnimation FloatTextUtils::Of(Game::Cards::FloatTextAnim anim) {
  switch (anim) {
    case Game::Cards::FloatTextAnim::TextDown: return Anim_TextDown;
    case Game::Cards::FloatTextAnim::TextWaveUp: return Anim_TextWaveUp;
    case Game::Cards::FloatTextAnim::TextUp: break;
  }
  return Anim_TextUp;
}

glm::vec2 FloatTextUtils::RandomAddtionPos(int rangeX, int rangeY) {
  // A braced list is evaluated from left to right, so x is drawn before y.
  return {static_cast<float>(engine::LookRandom::Range(-rangeX, rangeX)),
          static_cast<float>(engine::LookRandom::Range(-rangeY, rangeY))};
}

glm::vec2 FloatTextUtils::GetTargetAnchoredPos(engine::ui::RectTransform* rect, const glm::vec3& worldPos) {
  const engine::Camera* camera = engine::Camera::main();
  engine::ui::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  // Zero stands for the parent's own origin here, so a caller cannot tell a failure from a point
  // that falls there.
  if (!camera || !parent) return glm::vec2(0.0f);
  glm::vec2 local(0.0f);
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      parent, glm::vec2(camera->WorldToScreenPoint(worldPos)), nullptr, local);
  return local;
}

// ---- one element ----

engine::ui::RectTransform* BuffUIElement::TextRect() const {
  // Null once the text is gone; ResetState uses this to skip the text's part of the cleanup.
  return text ? text->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// The text keeps its colour and changes alpha only, while the shadow stays black at three quarters
// of it: 0.375 at half fade.
void BuffUIElement::SetTextAlpha(float alpha) {
  if (text) text->SetAlpha(alpha);
  if (shadow) shadow->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.75f * alpha));
}

// Looked up once. The cached parent stays right because Recycle always puts the element back under
// the host it was made for.
void BuffUIElement::Awake() {
  selfRect = gameObject()->GetComponent<engine::ui::RectTransform>();
  parentRect = selfRect ? selfRect->parentRect() : nullptr;
}

// Placed again each frame, after the ordinary updates, so the text stays on its world point when
// the camera moves. The point was read once in Init, so a target that walks off does not drag its
// text along.
void BuffUIElement::LateUpdate() {
  if (shouldUpdatePosition) SetScreenPositionFromWorld(trackedWorldPos);
}

// Makes a pooled element as good as new. It runs at the start of Init and not on recycling, so
// whatever the last showing left behind is cleared before anything new is set.
void BuffUIElement::ResetState() {
  StopAllCoroutines();
  shouldUpdatePosition = false;
  targetBuff = nullptr;
  delta = 0;
  transform().SetLocalScale(glm::vec3(1.0f));
  if (engine::ui::RectTransform* rect = TextRect()) {
    // Tweens are killed by target, so each object a tween may have been bound to is named. One
    // left running would go on writing its alpha and position over the next text.
    engine::tween::Tweens::Kill(text.Get());
    engine::tween::Tweens::Kill(rect);
    engine::tween::Tweens::Kill(&rect->transform());
    text->SetText("");
    if (shadow) shadow->SetText("");
    rect->transform().SetLocalScale(glm::vec3(1.0f));
    rect->SetAnchoredPosition({0.0f, 0.0f});
    SetTextAlpha(0.0f);
  }
  if (icon) {
    engine::tween::Tweens::Kill(icon.Get());
    engine::tween::Tweens::Kill(&icon->transform());
    icon->SetSprite(nullptr);
    icon->SetColor(engine::Color(1, 1, 1, 0));
    icon->transform().SetLocalScale(glm::vec3(1.0f));
  }
}

void BuffUIElement::SetScreenPositionFromWorld(const glm::vec3& worldPos) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec2 screen(camera->WorldToScreenPoint(worldPos));
  // Both rects are needed to turn a screen point into an anchored position. Without them, or if
  // the conversion fails, the pixels are used directly as the position.
  if (selfRect && parentRect) {
    glm::vec2 local;
    if (engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect.Get(), screen, nullptr,
                                                                             local)) {
      selfRect->SetAnchoredPosition(local);
      return;
    }
  }
  transform().SetPosition(glm::vec3(screen, 0.0f));
}

void BuffUIElement::Init(const glm::vec3& worldPos, const std::string& content, const engine::Color& color,
                         const FloatTextAnimation& anim) {
  ResetState();
  trackedWorldPos = worldPos;
  shouldUpdatePosition = true;
  SetScreenPositionFromWorld(worldPos);
  if (text) {
    // Starts at alpha 0, so the text does not flash up at full strength before the animation's
    // first step.
    text->SetColor(engine::Color(color.r, color.g, color.b, 0.0f));
    text->SetText(content);
  }
  if (shadow) shadow->SetText(content);
  if (icon) icon->SetColor(engine::Color(1, 1, 1, 0));
  if (anim) StartCoroutine(anim(this));
}

void BuffUIElement::Init(const glm::vec3& worldPos, Game::Cards::Buff::CardBuff* buff, int change,
                         const FloatTextAnimation& anim) {
  // Must come first: it clears targetBuff, delta and shouldUpdatePosition, which are set below.
  ResetState();
  trackedWorldPos = worldPos;
  shouldUpdatePosition = true;
  SetScreenPositionFromWorld(worldPos);
  // Set before the routines start, because HandleText and HandleIcon read both from the element
  // and not from arguments.
  targetBuff = buff;
  delta = change;
  StartCoroutine(HandleText(anim));
  StartCoroutine(HandleIcon());
}

std::string BuffUIElement::BuffDeltaText(int change, const std::string& buffName) {
  // The minus sign comes from to_string, so only gains need one added: 2 gives "+2 name", -2 gives
  // "-2 name" and 0 gives "0 name".
  return (change >= 1 ? "+" : "") + std::to_string(change) + " " + buffName;
}

engine::Routine BuffUIElement::HandleText(FloatTextAnimation anim) {
  if (!targetBuff) co_return;
  // The same change can be good or bad depending on whether the buff is a debuff, so the colour is
  // chosen from both the kind and delta.
  const engine::Color colour = IsGoodChange(targetBuff->IsDebuff(), delta) ? goodColor : badColor;
  auto info = targetBuff->GetCardSkillInfo();
  // A buff without skill info shows its number with an empty name.
  const std::string content = BuffDeltaText(delta, info ? info->GetSkillName(false) : "");
  if (text) {
    text->SetColor(engine::Color(colour.r, colour.g, colour.b, 0.0f));
    text->SetText(content);
  }
  if (shadow) shadow->SetText(content);
  // The animations only start a tween and return, so this wait does not last as long as the text
  // is visible.
  if (anim) co_await anim(this);
}

engine::Routine BuffUIElement::HandleIcon() {
  if (!icon || !targetBuff) co_return;
  icon->SetSprite(Game::Cards::CardViewUtils::LoadSprite(targetBuff->Icon(), 100.0f));
  icon->SetColor(engine::Color(1, 1, 1, 0));
  icon->transform().SetLocalScale(glm::vec3(0.5f));
  // Grows to 1.2 over 0.6 s while it fades in to 0.8 over 0.4 s and out over 0.3 s: one tween,
  // held (invisible) until its text's motion ends (1.5 s rising for a gain, 1.4 s sinking for a
  // loss), so both end in the same frame.
  Ref<engine::ui::Image> live(icon.Get());
  const float length = delta > 0 ? 1.5f : 1.4f;
  engine::tween::Float(0.0f, length, length, [live](float t) {
                         if (!live) return;
                         // At 0.3 s the icon has scale 0.85 and alpha 0.6; at 0.55 s it is near
                         // 1.14 and already back at 0.4. From 0.7 s the alpha stays at 0.
                         live->transform().SetLocalScale(glm::vec3(0.5f + 0.7f * std::min(1.0f, t / 0.6f)));
                         live->SetAlpha(t < 0.4f ? 0.8f * t / 0.4f : std::max(0.0f, 0.8f * (1.0f - (t - 0.4f) / 0.3f)));
                       })
      ->SetEase(engine::tween::Ease::Linear)
      .SetTarget(icon.Get());
  co_return;
}

// ---- the host ----

void FloatTextUI::RegisterTemplates() { engine::Templates::Register(ElementTemplate, BuildElement); }

FloatTextUI* FloatTextUI::CreateOnCanvas(engine::Transform& parent) {
  GameObject* holder = GameObject::Create("FloatTextUI", &parent);
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(*holder, kFloatTextCanvasOrder);
  return canvas->gameObject()->AddComponent<FloatTextUI>();
}

void FloatTextUI::Awake() {
  BaseMonoManager::Awake();
  // A prefab set beforehand wins over the registered template. This has to precede PrewarmPool, as
  // CreateElement makes nothing without a prefab.
  if (!elementPrefab) elementPrefab = engine::Templates::TryLoad(ElementTemplate);
  // Comes before the pool is filled, because each element looks up its parent's rect in its own
  // Awake.
  engine::ui::EnsureRect(gameObject());
  PrewarmPool();
  // Creates the shared queue for texts that have a world point but no target.
  GetOrCreateSequence(nullptr);
}

void FloatTextUI::OnEnable() { Quillmoor::Service<Game::Cards::IFloatTextService>::Register(this); }

void FloatTextUI::OnDisable() {
  Quillmoor::Service<Game::Cards::IFloatTextService>::Unregister(this);
  // Its queue routines stop with it; texts still waiting are dropped, so a
  // queue starts afresh when the host comes back.
  sequenceMap.clear();
}

void FloatTextUI::PrewarmPool() {
  for (int i = 0; i < initialPoolSize; ++i)
    if (BuffUIElement* element = CreateElement()) elementPool.emplace_back(element);
}

// Makes an inactive element and records it in all_, but leaves the pool alone: PrewarmPool adds it
// there, while GetElement hands it straight out. Null when there is no prefab or the prefab lacks
// the component.
BuffUIElement* FloatTextUI::CreateElement() {
  if (!elementPrefab) return nullptr;
  GameObject* object = engine::Instantiate(*elementPrefab, &transform());
  object->SetActive(false);
  auto* element = object->GetComponent<BuffUIElement>();
  if (element) all_.emplace_back(element);
  return element;
}

BuffUIElement* FloatTextUI::GetElement() {
  while (!elementPool.empty() && !elementPool.front()) elementPool.pop_front();
  BuffUIElement* element = nullptr;
  // An empty pool grows by one element instead of refusing the text, so the initial size is no
  // upper limit.
  if (elementPool.empty()) {
    element = CreateElement();
  } else {
    element = elementPool.front().Get();
    elementPool.pop_front();
  }
  // Activated here, before Init starts routines on it.
  if (element) element->gameObject()->SetActive(true);
  return element;
}

// Call it once per showing. The pool does not look for an element it already holds, and one
// entered twice would be given to two texts.
void FloatTextUI::Recycle(BuffUIElement* element) {
  if (!element) return;
  element->transform().SetParent(&transform(), false);
  element->gameObject()->SetActive(false);
  elementPool.emplace_back(element);
}

std::vector<BuffUIElement*> FloatTextUI::ShownElements() const {
  std::vector<BuffUIElement*> shown;
  // Goes through all_ and not the pool, since the pool holds only elements at rest.
  for (const auto& element : all_)
    if (element && element->gameObject()->activeSelf()) shown.push_back(element.Get());
  return shown;
}

FloatTextUI::Queue& FloatTextUI::GetOrCreateSequence(const engine::Transform* owner) {
  Queue& queue = sequenceMap[owner];
  // A new object at a freed address starts a queue of its own.
  if (owner && !queue.owner) {
    queue.owner = TransformRef(const_cast<engine::Transform*>(owner));
    // A queue still running keeps its commands, because its routine is working through them; each
    // command tests its own target when its turn comes.
    if (!queue.running) queue.commands.clear();
  }
  return queue;
}

void FloatTextUI::Enqueue(engine::Transform* owner, std::function<void()> command) {
  Queue& queue = GetOrCreateSequence(owner);
  // Added before the routine is started, which would end at once on an empty queue.
  queue.commands.push_back(std::move(command));
  // An idle queue starts at once, so the first text shows in the frame it was
  // asked for; a running one takes the new text in its turn. Nothing looks
  // for queues frame by frame.
  if (!queue.running) {
    // Set before the start, so a further text asked for meanwhile does not launch a second routine
    // on the same queue.
    queue.running = true;
    StartCoroutine(RunQueue(owner));
  }
}

// Works through one queue until it is empty and then ends. It holds the key and looks the queue up
// again after each wait, since OnDisable may have cleared the map.
engine::Routine FloatTextUI::RunQueue(const engine::Transform* key) {
  while (true) {
    auto found = sequenceMap.find(key);
    if (found == sequenceMap.end()) co_return;
    if (found->second.commands.empty()) {
      // Lets the next Enqueue start a new routine; left true, the queue would take texts and never
      // show them.
      found->second.running = false;
      co_return;
    }
    // The next text waits out the interval after the one before it; a lone
    // text costs no wait after it.
    const double wait = found->second.readyAt - engine::Time::time;
    if (wait > 0.0) {
      co_await engine::WaitSeconds{static_cast<float>(wait)};
      // The iterator from before the wait may no longer be valid, and a queue may have been
      // emptied in the meantime.
      found = sequenceMap.find(key);
      if (found == sequenceMap.end() || found->second.commands.empty()) {
        if (found != sequenceMap.end()) found->second.running = false;
        co_return;
      }
    }
    // Taken out and removed before it runs, so a command that queues another text finds the queue
    // in order.
    std::function<void()> command = std::move(found->second.commands.front());
    found->second.commands.pop_front();
    // The time outlives the emptied queue. If the interval were 0.5 s, a text shown at 10.0 would
    // make one asked for at 10.2 wait 0.3 s, while one asked for at 11.0 would show at once.
    found->second.readyAt = engine::Time::time + TextSequenceInterval;
    command();
  }
}

// Shows at once, past the queues, and gives null when no element could be had.
BuffUIElement* FloatTextUI::Display(const glm::vec3& worldPos, const std::string& content, const engine::Color& color,
                                    const FloatTextAnimation& anim) {
  BuffUIElement* element = GetElement();
  if (element) element->Init(worldPos, content, color, anim);
  return element;
}

BuffUIElement* FloatTextUI::Display(const glm::vec3& worldPos, Game::Cards::Buff::CardBuff* buff, int delta,
                                    const FloatTextAnimation& anim) {
  BuffUIElement* element = GetElement();
  if (element) element->Init(worldPos, buff, delta, anim);
  return element;
}

void FloatTextUI::DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                                    Game::Cards::FloatTextAnim anim) {
  DisplaySingleText(target, content, colorStr, FloatTextUtils::Of(anim));
}

void FloatTextUI::DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                                   Game::Cards::FloatTextAnim anim) {
  DisplayBuffDelta(target, buff, delta, FloatTextUtils::Of(anim));
}

void FloatTextUI::DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                                    FloatTextAnimation anim) {
  auto color = engine::ParseHtmlColor(colorStr);
  // A colour string that cannot be parsed drops the text, and so does a missing target.
  if (!target || !color) return;
  TransformRef live(target);
  // The position is read when the command runs, so a text that waited appears where its target
  // stands by then.
  Enqueue(target, [this, live, content, colour = *color, anim] {
    // A target gone before its turn shows nothing.
    if (live) Display(live->position(), content, colour, anim);
  });
}

void FloatTextUI::DisplaySingleText(const glm::vec3& worldPos, const std::string& content, const std::string& colorStr,
                                    FloatTextAnimation anim) {
  auto color = engine::ParseHtmlColor(colorStr);
  if (!color) return;
  // All texts at bare points share the null queue, so they appear one after another even when
  // their points are far apart.
  Enqueue(nullptr, [this, worldPos, content, colour = *color, anim] { Display(worldPos, content, colour, anim); });
}

void FloatTextUI::DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                                   FloatTextAnimation anim) {
  if (!target || !buff) return;
  TransformRef live(target);
  // The raw buff pointer travels with its owner record and is used only after BuffAlive has
  // agreed, since the buff may be taken off while the text waits.
  Enqueue(target, [this, live, buff, owner = BuffOwner(buff), delta, anim] {
    if (live && BuffAlive(owner)) Display(live->position(), buff, delta, anim);
  });
}

void FloatTextUI::DisplayBuffDelta(const glm::vec3& worldPos, Game::Cards::Buff::CardBuff* buff, int delta,
                                   FloatTextAnimation anim) {
  // A change of zero queues nothing, so it costs no interval in the shared queue.
  if (!buff || delta == 0) return;
  Enqueue(nullptr, [this, worldPos, buff, owner = BuffOwner(buff), delta, anim] {
    if (BuffAlive(owner)) Display(worldPos, buff, delta, anim);
  });
}

}  // namespace Game::UI
