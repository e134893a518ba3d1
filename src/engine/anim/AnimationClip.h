// A property clip: keyframed float, vector and colour tracks, each under the
// name of the property it drives, with a length and a loop flag. A clip only
// holds values; the Animator binds property names to setters on its object.
#pragma once
#include <string>
#include <unordered_map>
#include <variant>

#include <glm/glm.hpp>

#include "engine/anim/Keyframes.h"

namespace engine::anim {

using PropertyValue = std::variant<float, glm::vec3, glm::vec4>;
// Sampled values of one moment, by property name.
using Pose = std::unordered_map<std::string, PropertyValue>;

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(float length, bool loop) : length_(length > 0.0f ? length : 0.0f), loop_(loop) {}

  AnimationClip& AddFloat(const std::string& property, Keyframes<float> keys);
  AnimationClip& AddVec3(const std::string& property, Keyframes<glm::vec3> keys);
  AnimationClip& AddColor(const std::string& property, Keyframes<glm::vec4> keys);

  float length() const { return length_; }
  bool loop() const { return loop_; }

  // Values at `time` seconds into the clip (wrapped when looping, held at the end otherwise).
  void Sample(float time, Pose& out) const;

 private:
  using Track = std::variant<Keyframes<float>, Keyframes<glm::vec3>, Keyframes<glm::vec4>>;
  float length_ = 0.0f;
  bool loop_ = false;
  std::unordered_map<std::string, Track> tracks_;
};

// Blends two values of the same property; a mismatch keeps `to`.
PropertyValue Blend(const PropertyValue& from, const PropertyValue& to, float weight);

}  // namespace engine::anim
