// A sound player on an object: a clip with volume, pitch, loop and a play
// position, heard at the object's position through the listener with a linear
// roll-off between minDistance and maxDistance (spatialBlend 1 is fully 3D).
// The audio system advances `time` in real seconds times |pitch| each frame,
// on every backend, so game code and tests see the same playback state.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioMixerGroup;

enum class AudioRolloffMode { Linear };

class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  float spatialBlend = 0.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Linear;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

  void Awake() override;
  void OnDisable() override;

  // Starts the clip from `time`; nothing without a clip.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Play position in seconds, kept inside the clip.
  float time() const { return time_; }
  void SetTime(float seconds);

  // Volume as heard now: volume x roll-off x mixer group gain.
  float EffectiveVolume() const;

  // Backend and system bookkeeping.
  int channel = -1;
  int64_t startedFrame = -1;
  bool restartRequested = false;
  void AdvanceTime(float seconds);

  static const std::vector<AudioSource*>& All();
  // Moves on whenever a source is made or destroyed, or starts or stops playing.
  static uint64_t PlayingChanges();

 private:
  bool playing_ = false;
  float time_ = 0.0f;
};

// Where sounds are heard from: usually on the output camera. Without one, 3D
// sources are heard at full volume.
class AudioListener : public Behaviour {
 public:
  AudioListener();
  ~AudioListener() override;
  static AudioListener* Current();
};

}  // namespace engine
