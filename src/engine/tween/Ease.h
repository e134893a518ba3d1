// The easing curves tweens shape their progress with, and custom curves made of
// keyframes. Every curve maps progress 0..1 to 0..1 at its ends; back and elastic
// curves overshoot in between. Tweens pick one with Tween::SetEase.
#pragma once

namespace engine::tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Standard overshoot of the back curves (about 10% past the end).
inline constexpr float kBackOvershoot = 1.70158f;

// Curve parameters: `overshoot` is the back curves' overshoot (below 0: the
// standard 1.70158), or the elastic curves' amplitude (below 1: 1); `period` is
// the elastic period (0: the usual 0.3, 0.45 for in-out).
struct EaseParams {
  float overshoot = -1.0f;
  float period = 0.0f;
};

namespace detail {
// Every curve by its formula.
float EvaluateCurve(Ease ease, float t, const EaseParams& params);
}  // namespace detail

inline float Evaluate(Ease ease, float t, const EaseParams& params = {}) {
  // The two curves nearly every tween plays, without a call: each frame of each tween eases.
  if (ease == Ease::Linear) return t;
  if (ease == Ease::OutQuad) return t * (2.0f - t);
  return detail::EvaluateCurve(ease, t, params);
}

// For log lines and tables.
const char* EaseName(Ease ease);

}  // namespace engine::tween
