/*
 * Sets a text and flashes it when the content differs from the last one set. ChangeText goes
 * through Initialise, which settles the text component and its resting colour once, then to
 * OnTextChange, which applies the cool-down, and on to Flash, which drives colour and scale
 * together. A new flash kills the running one and starts from the colour and scale it left.
 */
#include "ui/AnimatedText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::UI {

bool AnimatedText::Initialise() {
  // Later calls only report whether there is a text, so the error is logged once.
  if (started_) return text != nullptr;
  started_ = true;
  if (!text) text = gameObject()->GetComponent<engine::ui::Text>();
  if (!text) {
    missing_ = true;
    engine::Log::Error("找不到Text " + gameObject()->name());
    return false;
  }
  startColor = text->color();
  return true;
}

void AnimatedText::Start() { Initialise(); }

void AnimatedText::ChangeText(const std::string& content) {
  // A text set before the first frame counts as started now.
  if (!Initialise() || content == current_) return;
  current_ = content;
  text->SetText(content);
  OnTextChange();
}

void AnimatedText::OnTextChange() {
  // The timer moves only when a flash plays: changes at 1.00, 1.05 and 1.12 s flash at the first
  // and last, though the text is updated each time.
  if (engine::Time::time - CoolDownTimer < CoolDown) return;
  CoolDownTimer = engine::Time::time;
  Flash(FlashColor, 0.1f, 0.1f, 0.2f);
}

void AnimatedText::Flash(const engine::Color& color, float inTime, float stayTime, float outTime) {
  ++flashCount_;
  engine::tween::Tweens::Kill(this);
  engine::tween::Tweens::Kill(&transform());
  // One tween over the whole flash, so it wakes the headless clock only when it
  // begins and ends: in (to the colour, growing), stay, out (back, shrinking).
  const engine::Color from = text ? text->color() : startColor;
  const float fromScale = transform().localScale().x;
  const engine::Color back = startColor;
  const float total = std::max(inTime + stayTime + outTime, 0.0f);
  engine::Ref<AnimatedText> live(this);
  auto apply = [live, from, fromScale, back, color, inTime, stayTime, outTime](float t) {
    // The tween can outlive the component.
    if (!live) return;
    engine::Color colour = color;
    float scale = FlashScale;
    if (t < inTime) {
      const float k = inTime > 0.0f ? t / inTime : 1.0f;
      colour = glm::mix(from, color, k);
      scale = fromScale + (FlashScale - fromScale) * k;
    } else if (t >= inTime + stayTime) {
      // With times of 0.1, 0.1 and 0.2, t = 0.3 gives k = 0.5 and a scale of 1.1.
      const float k = outTime > 0.0f ? std::min((t - inTime - stayTime) / outTime, 1.0f) : 1.0f;
      colour = glm::mix(color, back, k);
      scale = FlashScale + (1.0f - FlashScale) * k;
    }
    if (live->text) live->text->SetColor(colour);
    live->transform().SetLocalScale(glm::vec3(scale));
  };
  // With all three times zero, apply takes the out branch with k = 1 and leaves the resting look.
  if (total <= 0.0f) {
    apply(total);
    return;
  }
  auto tween = engine::tween::Float(0.0f, total, total, apply);
  tween->SetEase(engine::tween::Ease::Linear);
  tween->SetTarget(this);
}

}  // namespace Game::UI
