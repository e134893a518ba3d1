// A sound in memory: 16-bit stereo samples at 44.1 kHz, the one format the
// mixer is opened with, so playing a clip needs no conversion. A clip made for
// tests may have a length and no samples; it plays as silence for that long.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // A WAV file by resource path under assets/ (or a file path); logs and gives none when unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
  static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath, const std::string& name);
  // Interleaved stereo samples at kFrequency.
  static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<int16_t> samples);
  static std::shared_ptr<AudioClip> Silent(const std::string& name, float lengthSeconds);
  // With no device to play on, a loaded WAV is converted to the mixer's format
  // only when its samples are first read (a recording does; most runs never
  // do). App::Init sets this for headless runs.
  static void SetConvertOnFirstUse(bool onFirstUse);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::vector<int16_t>& samples() const {
    if (pending_) ConvertNow();
    return samples_;
  }
  // Sample frames (one per channel pair).
  size_t frameCount() const { return samples().size() / kChannels; }

 private:
  struct Pending;
  // A WAV file's own samples, or none (logged).
  static std::shared_ptr<const Pending> ReadWav(const std::string& filePath);
  // A clip of the file's samples, converted now or on their first read.
  static std::shared_ptr<AudioClip> FromWav(std::shared_ptr<const Pending> wav, const std::string& name);
  void ConvertNow() const;

  std::string name_;
  float length_ = 0.0f;
  mutable std::vector<int16_t> samples_;
  // The file's own samples while their conversion waits for the first read
  // (shared with the other loads of the same file).
  mutable std::shared_ptr<const Pending> pending_;
};

}  // namespace engine
