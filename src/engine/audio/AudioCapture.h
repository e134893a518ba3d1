// Records what the audio system plays: every frame, each sounding source is
// mixed in software (its clip from its play position, at its pitch, with the
// volume it is heard at) into one 16-bit stereo stream at the clip rate. It runs
// beside any backend, so a run without a speaker (the silent backend, CI) can
// still be listened to afterwards or measured by a test.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class AudioSource;

class AudioCapture {
 public:
  // Begins a new recording; an earlier unfinished one is dropped.
  static void Start();
  // Ends the recording and hands over its interleaved stereo samples (empty when none ran).
  static std::vector<int16_t> Stop();
  static bool IsRecording();

  // Called by the audio system once a frame, before the sources advance: `seconds`
  // of output from every playing source that sounded before this frame.
  static void Record(const std::vector<AudioSource*>& sources, float seconds);

  // A 16-bit stereo PCM WAV at the clip rate; false when the file cannot be written.
  static bool SaveWav(const std::filesystem::path& path, const std::vector<int16_t>& samples);
};

}  // namespace engine
