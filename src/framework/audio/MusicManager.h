// The background music player: one track at a time on its object's audio
// source, a linear fade out of the old track and a fade in of the new one, and
// a remembered play position per clip so a track resumes where it was left.
// A scene singleton; every scene load stops the music and forgets the positions.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/BaseMonoManager.h"

namespace engine {
struct AudioMixerGroup;
}

namespace Quillmoor::Audio {

class MusicManager : public Quillmoor::BaseMonoManager<MusicManager> {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  float fadeDuration = 1.5f;
  float volume = 1.0f;
  std::string exposedVolumeParameter = "MusicVolume";
  engine::AudioMixerGroup* mixerGroup = nullptr;
  std::map<std::string, float> clipTimestamps;

  void Awake() override;

  // Fades to the clip; nothing when it already plays (unless it is fading out,
  // which is turned back into a fade in). A null clip logs a warning.
  void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
  // Fades the music out, remembering where the clip was.
  void StopMusic();
  void ClearClipTimeStamp() { clipTimestamps.clear(); }
  void SaveCurrentClipTimestamp();
  float GetResumeTime(const std::shared_ptr<engine::AudioClip>& clip) const;

  void SetVolume01(float value);
  void SetVolume(int value);
  float GetVolume01() const { return volume; }
  static float NormalizedToDecibel(float value);

  bool IsFading() const { return fade_.IsRunning(); }

 private:
  bool UsesMixer() const;
  // The source volume a finished fade in reaches: the mixer carries the user's
  // volume when there is one, otherwise the source itself must.
  float FullVolume() const { return UsesMixer() ? 1.0f : volume; }
  void ApplyVolume();
  void StopFade();
  engine::Routine FadeOut();
  engine::Routine FadeIn(float from);
  engine::Routine CrossFade(std::shared_ptr<engine::AudioClip> clip, bool loop);
  engine::Routine FadeOutAndStop();
  engine::Routine FadeBackIn();

  engine::Coroutine fade_;
  bool fadingOut_ = false;
};

}  // namespace Quillmoor::Audio
