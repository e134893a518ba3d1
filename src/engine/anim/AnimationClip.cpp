/*
 * Samples keyframed tracks into a pose of named values and mixes two values of one property for a
 * fade. Adding a track under a name already in use replaces the earlier one, whatever its type.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

AnimationClip& AnimationClip::AddFloat(const std::string& property, Keyframes<float> keys) {
  tracks_[property] = std::move(keys);
  return *this;
}

AnimationClip& AnimationClip::AddVec3(const std::string& property, Keyframes<glm::vec3> keys) {
  tracks_[property] = std::move(keys);
  return *this;
}

AnimationClip& AnimationClip::AddColor(const std::string& property, Keyframes<glm::vec4> keys) {
  tracks_[property] = std::move(keys);
  return *this;
}

void AnimationClip::Sample(float time, Pose& out) const {
  if (length_ > 0.0f) {
    if (loop_) {
      // fmod keeps the sign of its input: in a 2 s loop, -0.5 stays -0.5 and the added length
      // makes it 1.5.
      time = std::fmod(time, length_);
      if (time < 0.0f) time += length_;
    } else {
      time = std::clamp(time, 0.0f, length_);
    }
  } else {
    time = 0.0f;
  }
  for (const auto& [property, track] : tracks_)
    std::visit([&, &name = property](const auto& keys) { out[name] = PropertyValue(keys.Sample(time)); }, track);
}

PropertyValue Blend(const PropertyValue& from, const PropertyValue& to, float weight) {
  // Values of different types have no mix, and std::get below would throw on them.
  if (from.index() != to.index()) return to;
  return std::visit(
      [&](const auto& a) -> PropertyValue {
        using V = std::decay_t<decltype(a)>;
        return PropertyValue(Mix(a, std::get<V>(to), weight));
      },
      from);
}

}  // namespace engine::anim
