// An authored sound: the variants of one sound effect and its base pitch, found
// by its asset name (the key game code passes, "hit", "draw2", ...). Loaded from
// the "AudioAssets" folder; each variant names a WAV file by resource path.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Quillmoor::Audio {

class AudioClipSO {
 public:
  std::string name;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  float pitch = 1.0f;

  // Reads {"audios": ["Audio/hit", ...], "pitch": 1}; none (after a report) when unreadable.
  static std::shared_ptr<AudioClipSO> Load(const std::string& resourcePath);

  // The first variant; none after logging name + "无对应音效资源" when there is none.
  std::shared_ptr<engine::AudioClip> GetFirstAudio() const;
  // A variant drawn from the shared generator; the same failure as above.
  std::shared_ptr<engine::AudioClip> GetRandomAudio() const;
  float GetPitch() const { return pitch < 0.01f ? 0.01f : pitch; }
  // Logs the missing-variants error and returns true when there are no variants.
  bool ReportIfEmpty() const;
};

}  // namespace Quillmoor::Audio
