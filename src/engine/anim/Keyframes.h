// A value keyed over time with linear interpolation between keys, held at the
// first and last key outside them. Animation clips, timelines and custom tween
// curves are all made of these.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine::anim {

template <class T>
struct Keyframe {
  float time = 0.0f;
  T value{};
};

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
template <class V>
V Mix(const V& a, const V& b, float t) { return a + (b - a) * t; }

// How the value goes from one key to the next: along a straight line, or easing
// out of the first and into the second (flat at every key: with s the fraction
// of the span, the mix is 3s² - 2s³).
enum class KeyBlend { Linear, FlatTangents };

template <class T>
class Keyframes {
 public:
  Keyframes() = default;
  // Keys may come in any order; they are kept sorted by time.
  Keyframes(std::initializer_list<Keyframe<T>> keys, KeyBlend blend = KeyBlend::Linear) : keys_(keys), blend_(blend) {
    Sort();
  }
  explicit Keyframes(std::vector<Keyframe<T>> keys, KeyBlend blend = KeyBlend::Linear)
      : keys_(std::move(keys)), blend_(blend) {
    Sort();
  }

  void Add(float time, const T& value) {
    keys_.push_back({time, value});
    Sort();
  }
  bool Empty() const { return keys_.empty(); }
  const std::vector<Keyframe<T>>& Keys() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  T Sample(float time) const {
    if (keys_.empty()) return T{};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return Mix(prev->value, next->value, blend_ == KeyBlend::FlatTangents ? f * f * (3.0f - 2.0f * f) : f);
  }

 private:
  void Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
  }
  std::vector<Keyframe<T>> keys_;
  KeyBlend blend_ = KeyBlend::Linear;
};

using FloatCurve = Keyframes<float>;

}  // namespace engine::anim
