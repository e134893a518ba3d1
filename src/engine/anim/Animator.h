// Plays named states on its object: each state is a property clip, and the
// animator writes the clip's values through setters bound by property name.
// Play jumps to a state; CrossFade blends from the current pose into the new
// state over a time. A non-looping state holds its last pose when it ends and
// tells the state-end listener once, so owners can chain states themselves.
// Runs on scaled time in its Update; a state entered during a frame starts
// moving on the next one.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/anim/AnimationClip.h"

namespace engine::anim {

class Animator : public Behaviour {
 public:
  using StateEndListener = std::function<void(const std::string& state)>;

  void AddState(const std::string& name, AnimationClip clip);
  bool HasState(const std::string& name) const;

  void BindFloat(const std::string& property, std::function<void(float)> setter);
  void BindVec3(const std::string& property, std::function<void(const glm::vec3&)> setter);
  void BindColor(const std::string& property, std::function<void(const glm::vec4&)> setter);

  // Unknown states are logged and change nothing (false).
  bool Play(const std::string& state, float normalizedTime = 0.0f);
  // Blend over a fraction of the new state's length (0.1 = a tenth of it).
  bool CrossFade(const std::string& state, float normalizedDuration);
  bool CrossFadeInFixedTime(const std::string& state, float seconds);

  const std::string& CurrentState() const { return current_.name; }
  // Time in the current state over its length; keeps counting past 1 for looping states.
  float NormalizedTime() const;
  bool IsInTransition() const { return fadeDuration_ > 0.0f; }
  // A non-looping current state has reached its end.
  bool IsStateFinished() const;
  void SetStateEndListener(StateEndListener listener) { onStateEnd_ = std::move(listener); }

  void Update() override;

 private:
  struct Playing {
    std::string name;
    const AnimationClip* clip = nullptr;
    float time = 0.0f;
  };

  const AnimationClip* Find(const std::string& name, const char* action);
  bool StartFade(const std::string& state, float seconds);
  void Apply();
  void CheckEnd();

  std::unordered_map<std::string, AnimationClip> states_;
  std::unordered_map<std::string, std::function<void(const PropertyValue&)>> bindings_;
  Playing current_;
  Playing previous_;
  float fadeDuration_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  long long enteredFrame_ = -1;
  bool endReported_ = false;
  StateEndListener onStateEnd_;
};

}  // namespace engine::anim
