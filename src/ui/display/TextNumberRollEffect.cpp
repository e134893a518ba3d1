#include "ui/display/TextNumberRollEffect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::UI {
namespace {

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
  if (OriginScale == glm::vec3(0.0f)) OriginScale = transform().localScale();
  return textComponent != nullptr;
}

void TextNumberRollEffect::Write(int value) {
  currentValue = value;
  if (!textComponent) return;
  textComponent->SetText(maxValue ? std::to_string(value) + "/" + std::to_string(*maxValue) : std::to_string(value));
}

void TextNumberRollEffect::StopRoll() {
  if (rolling_) StopCoroutine(rollCoroutine_);
  rolling_ = false;
}

void TextNumberRollEffect::Finish(int end) {
  StopRoll();
  engine::tween::Tweens::Kill(&transform());
  engine::tween::ScaleTo(transform(), OriginScale, ScaleSeconds);
  if (textComponent) textComponent->SetColor(engine::Color(1, 1, 1, 1));
  Write(end);
}

void TextNumberRollEffect::SetValue(int newValue) {
  if (!Initialise()) return;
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
  if (const auto slash = text.find('/'); slash != std::string::npos && slash > 0)
    if (auto parsed = ParseInt(std::string_view(text).substr(0, slash))) start = *parsed;
  if (current == start) {
    Finish(current);
    return;
  }
  BeginRoll(start, current);
}

void TextNumberRollEffect::BeginRoll(int start, int end) {
  rolling_ = true;
  target_ = end;
  rollCoroutine_ = StartCoroutine(Roll(start, end));
}

engine::Routine TextNumberRollEffect::Roll(int start, int end) {
  const float duration = rollDuration * static_cast<float>(std::abs(end - start)) / 50.0f;
  if (textComponent) textComponent->SetColor(end >= start ? RiseColor : FallColor);
  engine::tween::Tweens::Kill(&transform());
  engine::tween::ScaleTo(transform(), OriginScale * RollScale, ScaleSeconds);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime;
    const float progress = std::clamp(rollCurve.Evaluate(std::min(elapsed / duration, 1.0f)), 0.0f, 1.0f);
    Write(start + static_cast<int>(progress * static_cast<float>(end - start)));
    co_await engine::NextFrame{};
  }
  rolling_ = false;
  Finish(end);
}

}  // namespace Game::UI
