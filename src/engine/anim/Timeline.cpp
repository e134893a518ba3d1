/*
 * Moves a play head over sorted events and a list of track closures. Play and Update both write
 * the tracks first and fire events second, so an event finds the object already posed for the
 * current time. nextEvent_ marks the first event not yet fired, and playCount_ changes with each
 * Play or Stop so that a running loop notices it. Callbacks go through Guard, which logs what they
 * throw and lets the rest go on.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::anim {

float Timeline::duration() const {
  // A set duration wins even when it is shorter than the content: with 1 s set, an event at 1.5 s
  // is not reached.
  if (duration_ > 0.0f) return duration_;
  const float lastEvent = events_.empty() ? 0.0f : events_.back().time;
  return std::max(lastEvent, tracksEnd_);
}

void Timeline::AddEvent(float time, Callback callback) {
  // A negative time becomes 0, so such an event fires inside Play.
  time = std::max(0.0f, time);
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const Event& e) { return t < e.time; });
  events_.insert(at, Event{time, std::move(callback)});
}

void Timeline::AddFloatTrack(Keyframes<float> keys, std::function<void(float)> setter) {
  // The end time has to be read before the keys are moved into the closure.
  tracksEnd_ = std::max(tracksEnd_, keys.EndTime());
  tracks_.push_back([keys = std::move(keys), setter = std::move(setter)](float t) { setter(keys.Sample(t)); });
}

void Timeline::AddVec3Track(Keyframes<glm::vec3> keys, std::function<void(const glm::vec3&)> setter) {
  tracksEnd_ = std::max(tracksEnd_, keys.EndTime());
  tracks_.push_back([keys = std::move(keys), setter = std::move(setter)](float t) { setter(keys.Sample(t)); });
}

void Timeline::AddColorTrack(Keyframes<glm::vec4> keys, std::function<void(const glm::vec4&)> setter) {
  tracksEnd_ = std::max(tracksEnd_, keys.EndTime());
  tracks_.push_back([keys = std::move(keys), setter = std::move(setter)](float t) { setter(keys.Sample(t)); });
}

void Timeline::Guard(const Callback& call, const char* what) {
  if (!call) return;
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("[Animator] Timeline ") + what + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string("[Animator] Timeline ") + what + " failed: unknown error");
  }
}

void Timeline::Play() {
  playing_ = true;
  ++playCount_;
  time_ = 0.0f;
  nextEvent_ = 0;
  startedFrame_ = Time::frameCount;
  Evaluate();
  FireUpTo(0.0f);
}

void Timeline::Stop() {
  playing_ = false;
  ++playCount_;
  time_ = 0.0f;
  nextEvent_ = 0;
}

void Timeline::Evaluate() {
  for (auto& track : tracks_) Guard([&] { track(time_); }, "track");
}

void Timeline::FireUpTo(float time) {
  // Events may stop or restart the timeline; stop firing the moment they do.
  const unsigned play = playCount_;
  while (playing_ && play == playCount_ && nextEvent_ < events_.size() && events_[nextEvent_].time <= time) {
    const Callback callback = events_[nextEvent_++].callback;  // a copy: an event may add events
    Guard(callback, "event");
  }
}

void Timeline::Update() {
  if (!playing_ || startedFrame_ == Time::frameCount) return;
  const float end = duration();
  // Held at the end so that the last keys and an event exactly there are reached, however long the
  // frame.
  time_ = std::min(time_ + Time::deltaTime, end);
  Evaluate();
  FireUpTo(time_);
  // Checked again because an event may have stopped the timeline or put its time back to 0.
  if (playing_ && time_ >= end) {
    // Cleared before the listener runs, so a listener that calls Play leaves the timeline playing.
    playing_ = false;
    Guard(onEnd_, "end listener");
  }
}

}  // namespace engine::anim
