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

template <class T>
class Keyframes {
 public:
  Keyframes() = default;
  // Keys may come in any order; they are kept sorted by time.
  Keyframes(std::initializer_list<Keyframe<T>> keys) : keys_(keys) { Sort(); }
  explicit Keyframes(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) { Sort(); }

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
    return Mix(prev->value, next->value, f);
  }

 private:
  void Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
  }
  std::vector<Keyframe<T>> keys_;
};

using FloatCurve = Keyframes<float>;

}  // namespace engine::anim
