// A played sequence of timed events and keyframed tracks on one object, such as
// a card's death or break animation: Play runs it from the start, every event
// fires once per play, in time order, when the play head passes it, and the end
// listener hears when the end is reached. The pose holds at the end. Runs on
// scaled time in its Update; nothing here draws, so it runs headless.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/anim/Keyframes.h"

namespace engine::anim {

class Timeline : public Behaviour {
 public:
  using Callback = std::function<void()>;

  // Without a duration of its own it lasts until its last event or key.
  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
  float duration() const;

  void AddEvent(float time, Callback callback);
  void AddFloatTrack(Keyframes<float> keys, std::function<void(float)> setter);
  void AddVec3Track(Keyframes<glm::vec3> keys, std::function<void(const glm::vec3&)> setter);
  void AddColorTrack(Keyframes<glm::vec4> keys, std::function<void(const glm::vec4&)> setter);
  void SetEndListener(Callback listener) { onEnd_ = std::move(listener); }

  // From the start: shows time 0 and fires the events at 0 now.
  void Play();
  // Stops where it is and goes back to the start; fires nothing.
  void Stop();
  bool IsPlaying() const { return playing_; }
  float time() const { return time_; }

  void Update() override;

 private:
  struct Event {
    float time;
    Callback callback;
  };

  void Evaluate();
  void FireUpTo(float time);
  void Guard(const Callback& call, const char* what);

  float duration_ = 0.0f;
  std::vector<Event> events_;  // sorted by time, equal times in insertion order
  std::vector<std::function<void(float)>> tracks_;
  float tracksEnd_ = 0.0f;
  Callback onEnd_;
  float time_ = 0.0f;
  size_t nextEvent_ = 0;
  long long startedFrame_ = -1;
  unsigned playCount_ = 0;
  bool playing_ = false;
};

}  // namespace engine::anim
