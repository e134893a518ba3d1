// A float keyed over time that eases into and out of every key: each key has a
// flat tangent, so between keys (t0, y0) and (t1, y1) the value follows
// y0 + (y1 - y0)(3s² - 2s³) with s = (t - t0) / (t1 - t0), and outside the keys
// the end values hold. Tuning values that grow over turns or levels use it where
// a linear Keyframes track would show corners at every key.
#pragma once
#include <initializer_list>
#include <vector>

namespace engine::anim {

class Curve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };

  Curve() = default;
  // Keys may come in any order; they are kept sorted by time.
  Curve(std::initializer_list<Key> keys);
  explicit Curve(std::vector<Key> keys);

  void AddKey(float time, float value);
  bool Empty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }

  // 0 without keys.
  float Evaluate(float time) const;

 private:
  void Sort();
  std::vector<Key> keys_;
};

}  // namespace engine::anim
