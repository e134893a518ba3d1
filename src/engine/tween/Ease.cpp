/*
 * Computes eased progress with one formula per curve and keeps nothing between calls. Evaluate in
 * the header answers Linear and OutQuad itself and sends the other curves here, so those two
 * formulas stand in both places and must agree. The in forms of bounce and elastic are their out
 * forms mirrored as 1 - f(1 - t), and their in-out forms join two half-size copies at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// Elastic curves are damped sines; an amplitude of at least 1 shifts the phase so
// the curve still starts and ends exactly on its end values.
float OutElastic(float t, float amplitude, float period) {
  // The ends are returned outright, because at t = 1 the wave is damped only to 2^-10, about
  // 0.001, and would miss the end value slightly.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // Below 1 the asin on the next line would have no result.
  const float a = std::max(amplitude, 1.0f);
  // With amplitude 1 the shift is a quarter period, 0.075 for a period of 0.3; the sine then
  // starts at -1, which the added 1 brings to 0.
  const float shift = period / kTwoPi * std::asin(1.0f / a);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InElastic(float t, float amplitude, float period) { return 1.0f - OutElastic(1.0f - t, amplitude, period); }

}  // namespace

float detail::EvaluateCurve(Ease ease, float t, const EaseParams& params) {
  // One parameter is read in two ways. The default of -1 gives the back curves 1.70158 and the
  // elastic curves amplitude 1; an overshoot of 0 turns InBack into a plain cubic.
  const float s = params.overshoot < 0.0f ? kBackOvershoot : params.overshoot;
  const float amplitude = std::max(params.overshoot, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    // Both halves give 0.5 at t = 0.5, so the curve has no jump.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // Runs from -1 to 0 over the second half.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    // The max keeps the root from a negative number when t is slightly outside 0..1.
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(std::max(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
    }
    // Goes below zero first: about -0.088 at t = 0.5 with the standard overshoot.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;  // keeps the overshoot of each half like the one-sided curves
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
      }
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InElastic: return InElastic(t, amplitude, params.period > 0.0f ? params.period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, amplitude, params.period > 0.0f ? params.period : 0.3f);
    case Ease::InOutElastic: {
      // Each half plays in half the time, so the default period is longer than that of the
      // one-sided curves.
      const float p = params.period > 0.0f ? params.period : 0.45f;
      if (t < 0.5f) return 0.5f * InElastic(2.0f * t, amplitude, p);
      return 0.5f * OutElastic(2.0f * t - 1.0f, amplitude, p) + 0.5f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
  }
  return "?";
}

}  // namespace engine::tween
