/*
 * Keeps a current state and, during a fade, the one being left, and turns them into setter calls.
 * Play and StartFade only choose the states and reset the fade and end bookkeeping; Update then
 * moves the times on, has Apply sample, blend and write the pose, and lets CheckEnd tell the
 * listener. A fade is running exactly while fadeDuration_ is above 0, so the code that ends one
 * sets it back to 0.
 */
#include "engine/anim/Animator.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::anim {

// Map elements keep their address when others are added, so the clip pointers in current_ and
// previous_ stay valid. Adding a name again while it plays changes the clip under it.
void Animator::AddState(const std::string& name, AnimationClip clip) { states_[name] = std::move(clip); }

bool Animator::HasState(const std::string& name) const { return states_.contains(name); }

void Animator::BindFloat(const std::string& property, std::function<void(float)> setter) {
  // The wrapper ignores a value of another type, so a float setter bound to a vector track's name
  // is not called.
  bindings_[property] = [setter = std::move(setter)](const PropertyValue& v) {
    if (auto* f = std::get_if<float>(&v)) setter(*f);
  };
}

void Animator::BindVec3(const std::string& property, std::function<void(const glm::vec3&)> setter) {
  bindings_[property] = [setter = std::move(setter)](const PropertyValue& v) {
    if (auto* f = std::get_if<glm::vec3>(&v)) setter(*f);
  };
}

void Animator::BindColor(const std::string& property, std::function<void(const glm::vec4&)> setter) {
  bindings_[property] = [setter = std::move(setter)](const PropertyValue& v) {
    if (auto* f = std::get_if<glm::vec4>(&v)) setter(*f);
  };
}

const AnimationClip* Animator::Find(const std::string& name, const char* action) {
  auto it = states_.find(name);
  if (it != states_.end()) return &it->second;
  Log::Warning(std::string("[Animator] ") + action + ": no state \"" + name + "\" on " +
               (gameObject() ? gameObject()->name() : std::string("?")));
  return nullptr;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
  const AnimationClip* clip = Find(state, "Play");
  if (!clip) return false;
  // A start of 0.5 in a 2 s clip begins at 1 s.
  current_ = {state, clip, normalizedTime * clip->length()};
  previous_ = {};
  fadeDuration_ = fadeElapsed_ = 0.0f;
  enteredFrame_ = Time::frameCount;
  endReported_ = false;
  // Writes the pose at once; otherwise the object would keep its old look until the next frame's
  // Update.
  Apply();
  return true;
}

bool Animator::StartFade(const std::string& state, float seconds) {
  const AnimationClip* clip = Find(state, "CrossFade");
  if (!clip) return false;
  if (state == current_.name && !IsInTransition()) return true;  // already there
  // With no time to fade over or nothing to fade from, this is a plain jump.
  if (seconds <= 0.0f || !current_.clip) return Play(state);
  previous_ = current_;
  current_ = {state, clip, 0.0f};
  fadeDuration_ = seconds;
  fadeElapsed_ = 0.0f;
  enteredFrame_ = Time::frameCount;
  endReported_ = false;
  return true;
}

bool Animator::CrossFade(const std::string& state, float normalizedDuration) {
  const AnimationClip* clip = Find(state, "CrossFade");
  if (!clip) return false;
  // 0.25 of a 2 s state is a 0.5 s fade; a state of length 0 gives 0 s, which StartFade turns into
  // Play.
  return StartFade(state, normalizedDuration * clip->length());
}

bool Animator::CrossFadeInFixedTime(const std::string& state, float seconds) { return StartFade(state, seconds); }

float Animator::NormalizedTime() const {
  if (!current_.clip) return 0.0f;
  const float length = current_.clip->length();
  if (length <= 0.0f) return 1.0f;
  // The stored time is not wrapped: 5 s into a 2 s clip reads 2.5 when looping and 1 when not.
  return current_.clip->loop() ? current_.time / length : std::min(current_.time / length, 1.0f);
}

bool Animator::IsStateFinished() const {
  // A non-looping state of length 0 counts as finished from the moment it is entered.
  return current_.clip && !current_.clip->loop() && current_.time >= current_.clip->length();
}

void Animator::Update() {
  if (!current_.clip || enteredFrame_ == Time::frameCount) return;
  const float dt = Time::deltaTime;
  current_.time += dt;
  if (IsInTransition()) {
    previous_.time += dt;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_) {
      // Cleared before Apply, so the frame that completes the fade shows the new state alone.
      fadeDuration_ = fadeElapsed_ = 0.0f;
      previous_ = {};
    }
  }
  Apply();
  CheckEnd();
}

void Animator::Apply() {
  Pose pose;
  if (current_.clip) current_.clip->Sample(current_.time, pose);
  if (IsInTransition() && previous_.clip) {
    Pose from;
    previous_.clip->Sample(previous_.time, from);
    // The share of the new state: 0.1 s into a 0.4 s fade it is 0.25, so a value going from 0 to 8
    // is written as 2. IsInTransition has ruled out a division by 0.
    const float weight = fadeElapsed_ / fadeDuration_;
    // A property only one of the two states animates keeps that state's value.
    for (auto& [property, value] : from) {
      auto it = pose.find(property);
      if (it == pose.end()) pose.emplace(property, value);
      else it->second = Blend(value, it->second, weight);
    }
  }
  for (const auto& [property, value] : pose) {
    auto binding = bindings_.find(property);
    if (binding == bindings_.end()) continue;
    // Caught per property, so one failing setter does not keep the remaining ones from being
    // written.
    try {
      binding->second(value);
    } catch (const std::exception& e) {
      Log::Error("[Animator] Setting \"" + property + "\" failed: " + e.what());
    }
  }
}

void Animator::CheckEnd() {
  if (endReported_ || !IsStateFinished()) return;
  // Set before the call: a listener that plays another state clears the flag again, and setting it
  // afterwards would silence that state's end.
  endReported_ = true;
  if (!onStateEnd_) return;
  const std::string ended = current_.name;  // the listener may switch states
  try {
    onStateEnd_(ended);
  } catch (const std::exception& e) {
    Log::Error("[Animator] State end listener failed: " + std::string(e.what()));
  }
}

}  // namespace engine::anim
