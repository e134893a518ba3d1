/*
 * Keeps each source's playback state and reports starts and stops to AudioSystem, which drives the
 * sound. Sources enter a shared list when constructed and leave it when destroyed.
 * AudioSystem::Update gathers the playing ones from that list again when the change counter has
 * moved, then calls AdvanceTime on them. Listeners register the same way, and EffectiveVolume
 * measures distance to the current one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
// Made before the program starts, so that asking for it needs no first-use check.
constinit std::vector<AudioSource*> theSources;
std::vector<AudioSource*>& Sources() { return theSources; }
uint64_t& PlayingCount() {
  static uint64_t changes = 0;
  return changes;
}
std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> all;
  return all;
}
}  // namespace

AudioSource::AudioSource() {
  Sources().push_back(this);
  ++PlayingCount();
}

AudioSource::~AudioSource() {
  // Counted even for a silent source, so that no gathered list keeps a pointer to it.
  ++PlayingCount();
  if (playing_) AudioSystem::OnStop(*this);
  auto& all = Sources();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<AudioSource*>& AudioSource::All() { return Sources(); }

uint64_t AudioSource::PlayingChanges() { return PlayingCount(); }

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!clip) return;
  // Playing again releases the old channel first; time_ is kept, so the clip resumes from there.
  if (playing_) AudioSystem::OnStop(*this);
  playing_ = true;
  ++PlayingCount();
  startedFrame = Time::frameCount;
  AudioSystem::OnPlay(*this);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  ++PlayingCount();
  AudioSystem::OnStop(*this);
  time_ = 0.0f;
}

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length() : 0.0f;
  time_ = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
  // The backend is already sounding from the old position; the next Update starts it again from
  // the new one.
  if (playing_) restartRequested = true;
}

void AudioSource::AdvanceTime(float seconds) {
  if (!playing_ || !clip) return;
  float length = clip->length();
  time_ += seconds;
  if (time_ < length) return;
  if (loop && length > 0.0f) {
    // Keeps the overshoot: 2.25 s in a 2 s clip becomes 0.25 s. A zero-length loop ends below
    // instead.
    time_ = std::fmod(time_, length);
  } else {
    playing_ = false;
    ++PlayingCount();
    AudioSystem::OnStop(*this);
    time_ = 0.0f;
  }
}

float AudioSource::EffectiveVolume() const {
  float gain = std::clamp(volume, 0.0f, 1.0f);
  if (AudioListener* listener = AudioListener::Current(); listener && spatialBlend > 0.0f) {
    float distance = glm::length(transform().position() - listener->transform().position());
    // The floor avoids dividing by zero when both distances are equal.
    float span = std::max(maxDistance - minDistance, 1e-4f);
    float rolloff = std::clamp(1.0f - (distance - minDistance) / span, 0.0f, 1.0f);
    // With a roll-off of 0.5, a blend of 0.5 gives a factor of 0.75.
    gain *= glm::mix(1.0f, rolloff, std::clamp(spatialBlend, 0.0f, 1.0f));
  }
  if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->Gain();
  return gain;
}

AudioListener::AudioListener() { Listeners().push_back(this); }

AudioListener::~AudioListener() {
  auto& all = Listeners();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

AudioListener* AudioListener::Current() {
  // The earliest made listener that is enabled and not being destroyed wins.
  for (AudioListener* listener : Listeners())
    if (listener->isActiveAndEnabled() && !listener->IsDestroyRequested()) return listener;
  return nullptr;
}

}  // namespace engine
