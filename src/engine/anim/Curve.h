// A float keyed over time that eases into and out of every key: each key has a
// flat tangent, so between keys (t0, y0) and (t1, y1) the value follows
// y0 + (y1 - y0)(3s² - 2s³) with s = (t - t0) / (t1 - t0), and outside the keys
// the end values hold. Tuning values that grow over turns or levels use it where
// a linear track would show corners at every key.
#pragma once
#include <initializer_list>
#include <vector>

#include "engine/anim/Keyframes.h"

namespace engine::anim {

class Curve : public Keyframes<float> {
 public:
  Curve() : Keyframes(std::vector<Keyframe<float>>{}, KeyBlend::FlatTangents) {}
  // Keys (time, value) may come in any order; they are kept sorted by time.
  Curve(std::initializer_list<Keyframe<float>> keys) : Keyframes(keys, KeyBlend::FlatTangents) {}

  void AddKey(float time, float value) { Add(time, value); }
  // 0 without keys.
  float Evaluate(float time) const { return Sample(time); }
};

}  // namespace engine::anim
