#include "ui/AnimatedText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::UI {

bool AnimatedText::Initialise() {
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
  if (engine::Time::time - CoolDownTimer < CoolDown) return;
  CoolDownTimer = engine::Time::time;
  Flash(FlashColor, 0.1f, 0.1f, 0.2f);
}

void AnimatedText::Flash(const engine::Color& color, float inTime, float stayTime, float outTime) {
  ++flashCount_;
  engine::tween::Tweens::Kill(this);
  engine::tween::Tweens::Kill(&transform());
  engine::Ref<AnimatedText> live(this);
  auto colourTo = [live](const engine::Color& to, float seconds) {
    auto tween = engine::tween::To(
        [live] { return live && live->text ? live->text->color() : engine::Color(1, 1, 1, 1); },
        [live](const glm::vec4& c) {
          if (live && live->text) live->text->SetColor(c);
        },
        to, seconds);
    tween->SetTarget(live.Get());
    return tween;
  };
  auto sequence = engine::tween::MakeSequence();
  sequence->SetTarget(this);
  sequence->Append(colourTo(color, inTime));
  sequence->Join(engine::tween::ScaleTo(transform(), FlashScale, inTime));
  sequence->AppendInterval(stayTime);
  sequence->Append(colourTo(startColor, outTime));
  sequence->Join(engine::tween::ScaleTo(transform(), 1.0f, outTime));
}

}  // namespace Game::UI
