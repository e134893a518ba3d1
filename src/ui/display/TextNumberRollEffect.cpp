/*
 * Rolls a displayed integer to a new value. Both SetValue overloads work out a start from the text
 * on screen, stop the running roll and hand start and end to BeginRoll. Its tween writes the
 * numbers in between through Write and closes with Finish, which restores scale and colour and
 * writes the exact end. The text is therefore part of the state: changing it from outside changes
 * where the next roll starts.
 */
#include "ui/display/TextNumberRollEffect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::UI {
namespace {

// Accepts a whole integer with spaces or tabs around it: " 42 " gives 42. "12/50", blank text and
// a number too large for int give no value. The plus sign is stepped over by hand because
// from_chars rejects it.
std::optional<int> ParseInt(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int value = 0;
  const char* begin = text.data();
  if (!text.empty() && text.front() == '+') ++begin;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool TextNumberRollEffect::Initialise() {
  if (!textComponent) textComponent = gameObject()->GetComponent<engine::ui::Text>();
  // Zero marks a scale not yet captured. It is read once, before the first roll enlarges the
  // object; read during a roll, it would make the enlarged size the resting one.
  if (OriginScale == glm::vec3(0.0f)) OriginScale = transform().localScale();
  return textComponent != nullptr;
}

void TextNumberRollEffect::Write(int value) {
  currentValue = value;
  if (!textComponent) return;
  textComponent->SetText(maxValue ? std::to_string(value) + "/" + std::to_string(*maxValue) : std::to_string(value));
}

// Leaves text, colour and scale as they are; the caller decides what follows.
void TextNumberRollEffect::StopRoll() {
  rolling_ = false;
  if (rollTween_) rollTween_->Kill(false);
  rollTween_.reset();
}

void TextNumberRollEffect::Finish(int end) {
  StopRoll();
  // Ends a scale tween still under way, so that it does not compete with the one back to
  // OriginScale.
  engine::tween::Tweens::Kill(&transform());
  engine::tween::ScaleTo(transform(), OriginScale, ScaleSeconds);
  if (textComponent) textComponent->SetColor(engine::Color(1, 1, 1, 1));
  Write(end);
}

void TextNumberRollEffect::SetValue(int newValue) {
  if (!Initialise()) return;
  // Cleared first so that Write drops the "/max" part. A text such as "5/10" does not parse below,
  // so switching from that form writes the new value without a roll.
  maxValue.reset();
  const std::optional<int> shown = ParseInt(textComponent->text());
  if (!shown) {
    StopRoll();
    Write(newValue);
    return;
  }
  if (*shown == newValue) {
    // A roll passing through this value would go on to an older one.
    if (rolling_) Finish(newValue);
    return;
  }
  StopRoll();
  BeginRoll(*shown, newValue);
}

void TextNumberRollEffect::SetValue(int current, int max) {
  if (!Initialise()) return;
  maxValue = max;
  StopRoll();
  int start = currentValue;
  const std::string& text = textComponent->text();
  // With "30/50" on screen, SetValue(20, 60) starts at 30 and falls to 20, already showing "/60".
  // Without a slash the start is currentValue.
  if (const auto slash = text.find('/'); slash != std::string::npos && slash > 0)
    if (auto parsed = ParseInt(std::string_view(text).substr(0, slash))) start = *parsed;
  if (current == start) {
    // Equal values still need a write, because the maximum may have changed: "30/50" becomes
    // "30/60".
    Finish(current);
    return;
  }
  BeginRoll(start, current);
}

void TextNumberRollEffect::BeginRoll(int start, int end) {
  rolling_ = true;
  target_ = end;
  // The time grows with the distance: with rollDuration 1, going from 0 to 25 takes 25 / 50 = 0.5
  // seconds.
  const float duration = rollDuration * static_cast<float>(std::abs(end - start)) / 50.0f;
  if (textComponent) textComponent->SetColor(end >= start ? RiseColor : FallColor);
  engine::tween::Tweens::Kill(&transform());
  engine::tween::ScaleTo(transform(), OriginScale * RollScale, ScaleSeconds);
  // Both callers pass different numbers, so this happens when rollDuration is zero or negative;
  // the end value then appears at once.
  if (duration <= 0.0f) {
    Finish(end);
    return;
  }
  // One tween over the whole roll (scaled time): the number is written each
  // frame, and the headless clock is woken only where the roll begins and ends.
  engine::Ref<TextNumberRollEffect> live(this);
  rollTween_ = engine::tween::Float(0.0f, 1.0f, duration, [live, start, end](float t) {
    if (!live) return;
    const float progress = std::clamp(live->rollCurve.Evaluate(t), 0.0f, 1.0f);
    // The cast cuts the fraction off: halfway from 0 to 25 shows 12. The end is guaranteed by
    // Finish, whatever value the curve ends on.
    live->Write(start + static_cast<int>(progress * static_cast<float>(end - start)));
  });
  // Linear, so that rollCurve alone shapes the roll.
  rollTween_->SetEase(engine::tween::Ease::Linear);
  rollTween_->SetTarget(this);
  rollTween_->OnComplete([live, end] {
    if (!live) return;
    // The state is cleared before Finish, whose StopRoll would otherwise kill this tween from
    // inside its own completion callback.
    live->rolling_ = false;
    live->rollTween_.reset();
    live->Finish(end);
  });
}

}  // namespace Game::UI
