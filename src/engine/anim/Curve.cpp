/*
 * Evaluates an eased value between time-sorted keys; the constructors and AddKey sort, because
 * Evaluate's binary search needs the order.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <utility>

namespace engine::anim {

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) { Sort(); }
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { Sort(); }

void Curve::AddKey(float time, float value) {
  keys_.push_back({time, value});
  Sort();
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two checks above leave a time strictly inside the keys, so next is neither the first key
  // nor the end.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  auto prev = next - 1;
  // prev->time <= time < next->time, so the span is never 0.
  const float s = (time - prev->time) / (next->time - prev->time);
  // From (0, 0) to (2, 10) at 0.5, s is 0.25, its eased share 0.15625 and the result 1.5625.
  return prev->value + (next->value - prev->value) * (s * s * (3.0f - 2.0f * s));
}

void Curve::Sort() {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace engine::anim
